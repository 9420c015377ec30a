/*
 * Answers a tap on an unopened feature with a short toast.
 */
#pragma once

#include "core/bridge.h"

namespace game::screens {

inline void notOpenYet() {
    showToast("暂未开放，敬请期待", kShortToast);
}

}  // namespace game::screens
