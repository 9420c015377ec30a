#pragma once

#include "economy/wheels/wheel_drive.h"
#include "net/web_answer.h"
#include "widgets/layout_screen.h"

namespace game {

/// The pot as the digit atlas shows it, with "/" for the point.
struct PotDisplay {
    enum class Unit { None, Wan, Yi };

    std::string digits;
    Unit unit = Unit::None;

    bool operator==(const PotDisplay&) const = default;
};

/// Never rounded up.
PotDisplay displayOfPot(std::string_view pot);

/// The wheel that is spun for free draws or diamonds, with its pot and its recent winners.
class LuckDraw : public LayoutScreen {
public:
    static constexpr int kTag = 12700;

    LuckDraw();

private:
    void onExit() override;
    void refresh();
    void showWinners();
    void startDraw();
    void listenServerCallBack(const WebAnswer& answer);
    void bookWin();
    void showWin();
    void playJackpot();

    WheelDrive* drive_;
    std::optional<Json::Value> win_;  ///< The answer's data, until the wheel has shown it.
    int prizeKind_ = 0;
};

}  // namespace game
