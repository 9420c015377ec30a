/*
 * Plays the uncovering of two cards on a panel that grows in first. The constructor schedules the
 * whole sequence at once, with delays that keep the tiger's card waiting for the dragon's. The
 * owner later calls showResult() to enlarge and mark the winner, then hideGameEndTips(), after
 * which the layer is gone and must not be used.
 */
#include "tables/dragontiger/card_reveal.h"

#include "tables/dragontiger/dragon_tiger_rules.h"

namespace game::dragon_tiger {
namespace {

enum Depth { kCoverZ = 1, kBackZ = 2, kMarkZ = 5, kFrameZ = 6 };

constexpr Vec2 kPanelAt{640, 340};
constexpr float kCardSpread = 130;
constexpr float kCardDrop = 45;
constexpr float kMarkDrop = 125;

constexpr float kDragonUncovers = 1;
constexpr float kTigerUncovers = 4.05f;

}  // namespace

CardReveal::CardReveal(int dragonCard, int tigerCard)
    : ColorLayer(kBlack, 70), panel_(add<Sprite>({.at = kPanelAt, .scale = 0}, "gameEnd_bg.png")) {
    panel_->run(act::sequence(act::delay(0.1f), act::easeIn(act::scaleTo(0.4f, 1), 0.3f)));
    dragon_ = addCard(panel_->width() / 2 - kCardSpread, dragonCard, kDragonUncovers);
    tiger_ = addCard(panel_->width() / 2 + kCardSpread, tigerCard, kTigerUncovers);
}

// While the back slides off, a cover keeps the card's corner a secret until the last moment.
Sprite* CardReveal::addCard(float x, int card, float uncoverDelay) {
    const Vec2 at{x, panel_->height() / 2 - kCardDrop};
    // A value from the server that is no card shows as the back.
    std::string picture = fmt::format("Room/baccaratcard/card_{:02x}.png", card);
    if (!pictures::exists(picture)) picture = "Room/baccaratcard/card_back.png";
    auto* face = panel_->add<Sprite>({.at = at}, picture);
    const Vec2 corner = at + Vec2{26 - face->width() / 2, face->height() / 2 - 28};
    auto* cover = panel_->add<Sprite>({.at = corner, .z = kCoverZ, .scale = 0.58f}, "lhd_game_cover.png");
    panel_->add<Sprite>({.at = at, .z = kBackZ}, "Room/baccaratcard/card_back.png")
        ->run(act::sequence(act::delay(uncoverDelay), act::moveBy(2.2f, {65, 0}), act::delay(0.05f),
                            act::moveBy(0.3f, {60, 0}), act::call([cover] { cover->remove(); }), act::removeSelf()));
    return face;
}

void CardReveal::showResult(int winningArea) {
    // An area outside the range changes nothing: no card grows and no mark appears.
    if (winningArea < 0 || winningArea >= kAreas) return;
    for (const auto& [face, area] : {std::pair{dragon_, kDragon}, std::pair{tiger_, kTiger}}) {
        const bool wins = winningArea == area || winningArea == kTie;
        face->run(act::sequence(act::delay(0.1f), act::scaleTo(0.5f, wins ? 1.5f : 0.9f)));
        // The marks wait for the growth to end, 0.1 + 0.5 = 0.6 seconds; they are placed in the
        // panel's coordinates, like the card.
        if (wins) after(0.6f, [this, x = face->position().x, winningArea] { addWinMarks(x, winningArea); });
    }
}

void CardReveal::addWinMarks(float x, int winningArea) {
    const Vec2 at{x, panel_->height() / 2 - kMarkDrop};
    // The pictures are numbered from 1, the areas from 0.
    panel_->add<Sprite>({.at = at, .z = kMarkZ}, fmt::format("win_{}.png", winningArea + 1));
    panel_->add<Sprite>({.at = at + Vec2{0, 80}, .z = kFrameZ}, "lhd_card_frame.png")
        ->run(act::forever(act::sequence(act::fadeTo(0.2f, 255), act::fadeTo(0.2f, 0))));
}

void CardReveal::hideGameEndTips() {
    panel_->run(
        act::sequence(act::delay(0.1f), act::easeOut(act::scaleTo(0.3f, 0), 0.5f), act::call([this] { remove(); })));
}

}  // namespace game::dragon_tiger
