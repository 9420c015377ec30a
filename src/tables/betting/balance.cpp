/*
 * Slides a result panel in from above, lists the round's winnings on it, and slides it out after a
 * delay or on a touch. startRoomBalance opens it under the look's tag, by which the timer closes
 * it again, and addItem fills in the lines.
 */
#include "tables/betting/balance.h"

#include "protocol/fields.h"
#include "tables/betting/chip_rules.h"

namespace game::betting {

namespace field = protocol::field;

namespace {

constexpr float kLineStep = 54;
constexpr float kAmountShift = 160;

}  // namespace

Balance::Balance(const Look& look) : Popup({.depth = 120, .dim = 100}), look_(look) {
    const Vec2 shown = screenCenter() + Vec2{0, look.lift};
    addPanel(look.picture, {.at = shown + kFromAbove});
    animateIn(act::moveTo(0.3f, shown), act::moveTo(0.17f, shown + kFromAbove));
    after(look.seconds, [tag = look.tag] { stopRoomBalance(tag); });
}

Balance* Balance::startRoomBalance(const Look& look) {
    return startPopup<Balance>({.tag = look.tag}, look);
}

void Balance::addItem(JsonView result, const std::string& bankerName, int ownResult) {
    panel()->removeChildren();
    const bool house = result[look_.bankerKey].asInt() == 0;
    float y = look_.bankerY;
    addLine(y, house ? look_.houseName : bankerName, result[field::kBankerWin].asInt(), look_.bankerInk);

    const JsonView players = result[field::kPlayersWin];
    for (int i = 0; i < players.size(); ++i) {
        // With the default look the players stand at 211, 157 and 103 under the banker's 265; a
        // fourth would fall on 49, where the player's own line is.
        addLine(y -= kLineStep, players[i][field::kName].asString(), players[i][field::kValue].asInt(), look_.ink);
    }
    addLine(look_.ownY, "", ownResult, look_.ink);
}

void Balance::addLine(float y, const std::string& name, int amount, Color ink) {
    const Vec2 at{std::floor(panel()->width() / 2 - 20), y};
    // Name and amount stand 160 apart and each is fitted to 152, which leaves 8 points between
    // them.
    const TextStyle style{.size = 28, .color = ink, .fitWidth = kAmountShift - 8};
    panel()->add<Label>({.at = at}, name, style);
    panel()->add<Label>({.at = at + Vec2{kAmountShift, 0}}, signedAmount(amount), style);
}

bool Balance::onTouchBegan(const Touch& touch) {
    const bool claimed = Popup::onTouchBegan(touch);
    // A touch during the slide is still claimed but closes nothing.
    if (claimed && !isMoving()) close();
    return claimed;
}

}  // namespace game::betting
