#include "core/throttle.h"

#include "core/utils.h"

namespace game {

bool Throttle::ready(int gap) const {
    if (!last_) return true;
    // That clock starts anew each month, so a time that seems to lie ahead is long past.
    const int elapsed = Utils::getCurrentTime() - *last_;
    return elapsed < 0 || elapsed >= gap;
}

void Throttle::mark() {
    last_ = Utils::getCurrentTime();
}

bool Throttle::pass(int gap) {
    if (!ready(gap)) return false;
    mark();
    return true;
}

}  // namespace game
