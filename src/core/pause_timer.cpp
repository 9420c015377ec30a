/*
 * Resumes the music five seconds after startScheduler, unless stopScheduler comes first.
 */
#include "core/pause_timer.h"

#include "core/model.h"
#include "core/services.h"
#include "engine/services/audio.h"

namespace game {

PauseTimer& PauseTimer::getInstance() {
    return processService<PauseTimer>([] { return new PauseTimer; });
}

void PauseTimer::startScheduler() {
    constexpr float kSilentSeconds = 5;
    after(kSilentSeconds, &PauseTimer::setPause);
}

void PauseTimer::stopScheduler() {
    cancel(&PauseTimer::setPause);
}

void PauseTimer::setPause() {
    // Read when the delay ends, so music switched off in the meantime stays off.
    if (model().musicOn == 1) audio().resumeMusic();
}

}  // namespace game
