#pragma once

#include "widgets/layout_screen.h"

namespace game {

/// The winners of the lottery's jackpot, as the server last listed them.
class LotteryHistory : public LayoutScreen {
public:
    LotteryHistory();
};

/// The lottery's rules.
class LotteryHelpScene : public LayoutScreen {
public:
    LotteryHelpScene();
};

}  // namespace game
