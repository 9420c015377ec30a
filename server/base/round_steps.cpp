#include "base/round_steps.h"

namespace server {

void RoundSteps::after(double seconds, Clock::Task step) {
    timers_.after(seconds, [this, step = std::move(step)] {
        // Registered first, so that it runs last, once the step has put its memory back.
        database_.onRollback([this, step, mark = timers_.mark()] {
            timers_.cancelSince(mark);
            after(kRetrySeconds, step);
        });
        step();
    });
}

}  // namespace server
