#pragma once

#include "core/prelude.h"

namespace game::betting {

/// The announcements that cross the middle of a table.
class Banners : public Layer {
public:
    /// Without a picture only the sound plays.
    struct Tip {
        const char* picture = nullptr;
        const char* sound = nullptr;
    };

    struct Look {
        Tip opened{"ttz_ts_01.png"};
        Tip closed{"ttz_ts_02.png"};
        const char* ground = "newRes/DiceRoom/tishi_bg.png";
        const char* settling = "ttz_status_6.png";
        bool slidesOut = false;  ///< Otherwise a banner shrinks away, and sooner.
    };

    explicit Banners(const Look& look) : look_(look) {}

    void showStateTip(bool bettingOpen);
    /// Stays until it is removed: for a player who comes in the middle of a round.
    void showStopBetStateTip();
    void removeStopBetStateTip();
    void showChangeBanker();

private:
    Sprite* addBanner(const char* words, Vec2 at);

    Look look_;
    Handle<Sprite> settling_;
};

}  // namespace game::betting
