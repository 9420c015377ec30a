#pragma once

#include "core/prelude.h"
#include "net/json.h"

/// How the chat of the many-player tables shows above the play area.
namespace game::bubbles {

/// The colour of a sender's name: a man's, a woman's, anybody else's.
using NameColors = std::array<Color, 3>;

constexpr NameColors allSexes(Color color) {
    return {color, color, color};
}

/// What differs between the tables. The defaults are Dragon-Tiger's.
struct Look {
    int z = 1000;

    float chairGap = 70;  ///< From a chair's spot to its bubble.
    bool goldForVip = true;

    float bankerHeight = 50;
    float bankerTextSize = 24;
    Vec2 bankerOffset{50, -25};
    Color bankerInk = kWhite;
    float bankerBounce = 40;

    const char* othersPicture = "newmessage_bg.png";
    Vec2 othersOffset{35, -25};
    float othersMargin = 10;  ///< Before the first piece of the line.
    float othersLift = 5;     ///< Of the line above the bubble's middle.
    NameColors othersNames = allSexes({249, 66, 249});
    NameColors barrageNames = allSexes({249, 66, 249});
    Color textInk{38, 218, 186};
    float barrageTextSize = 30;
};

constexpr NameColors kOthersNamesBySex{{{93, 193, 255}, {255, 137, 173}, {255, 0, 0}}};
constexpr NameColors kBarrageNamesBySex{{{0, 255, 255}, {255, 137, 173}, {255, 0, 0}}};

// Each takes a chat or a face message, as the server sent it.

void showAtChair(Node& stage, Vec2 spot, bool leftHand, JsonView message, const Look& look);
void showAtBanker(Node& stage, Vec2 spot, JsonView message, const Look& look);
/// From a player without a place: a line that crosses the screen or, with the barrage off, a bubble at `spot`.
void showFromCrowd(Node& stage, Vec2 spot, JsonView message, const Look& look);

}  // namespace game::bubbles
