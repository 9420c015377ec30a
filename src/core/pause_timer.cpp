#include "core/pause_timer.h"

#include "core/model.h"
#include "engine/services/audio.h"

namespace game {

PauseTimer& PauseTimer::getInstance() {
    static PauseTimer& timer = *new PauseTimer;
    return timer;
}

void PauseTimer::startScheduler() {
    constexpr float kSilentSeconds = 5;
    after(kSilentSeconds, &PauseTimer::setPause);
}

void PauseTimer::stopScheduler() {
    cancel(&PauseTimer::setPause);
}

void PauseTimer::setPause() {
    if (model().musicOn == 1) audio().resumeMusic();
}

}  // namespace game
