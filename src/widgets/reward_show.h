#pragma once

#include "core/prelude.h"

namespace game {

/// A badge with the number of achievement rewards that wait to be collected; hidden while there are none.
class RewardShow : public Sprite {
public:
    static constexpr int kAllKinds = -1;

    /// It looks again every `interval` seconds.
    RewardShow(float interval, int kind);

private:
    void update();

    Label* count_;
    int kind_;
};

}  // namespace game
