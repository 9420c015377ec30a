/*
 * Lays buttons over the betting areas and puts the amounts beside them. BetBoard reports taps by
 * area id and blinks the button faces to announce betting or a win; AreaNumbers shows totals and
 * own stakes, each on a plate that is hidden with it. Both keep their nodes in vectors indexed by
 * area id from 0, whatever the order in which the nodes were made.
 */
#include "tables/betting/bet_board.h"

#include <numeric>

#include "core/checked.h"
#include "tables/betting/chip_rules.h"

namespace game::betting {
namespace {

constexpr Size kDigit{18, 25};
constexpr TextStyle kStakeStyle{.size = 18, .color = {255, 232, 0}, .fitWidth = 88};

Action blink(float halfSeconds, int times) {
    return act::repeat(act::sequence(act::fadeTo(halfSeconds, 255), act::fadeTo(halfSeconds, 0)), times);
}

/// Each number stands on a plate, which comes and goes with it.
void showAmount(const std::vector<TextNode*>& numbers, int area, int amount, std::string text) {
    // An id outside the list changes nothing. For 0 the text is still set, but the plate hides it.
    if (TextNode* const* number = lookup(numbers, area)) {
        (*number)->setText(std::move(text));
        (*number)->parent()->setVisible(amount > 0);
    }
}

}  // namespace

BetBoard::BetBoard(const BetAreas& areas, ButtonSound tapSound, Callback<int> onTap) : buttons_(areas.size()) {
    // The newest button is asked first, so the small ones are made last.
    std::vector<int> ids(areas.size());
    std::iota(ids.begin(), ids.end(), 0);
    // Sorts by the size of the box, largest first: a box of 300 by 200 is made before one of 100
    // by 100 inside it, so the small one is newer and gets the tap. Areas of equal size stay in
    // order of id.
    std::ranges::stable_sort(ids, std::greater{}, [&](int id) { return areas[id].box.width * areas[id].box.height; });

    for (const int id : ids) {
        const BetArea& area = areas[id];
        buttons_[id] = addButton(*this, {.at = area.box.center(), .tag = id, .name = fmt::format("area{}", id)},
                                 area.faces, area.box.size(), onTap, area.tapSound.value_or(tapSound));
        buttons_[id]->setOpacityButton(255);
        buttons_[id]->setTouchOutline(area.outline);
    }
    for (const BetArea& area : areas) litFaces_.push_back(area.faces.whenPressed());
    // The buttons take no taps until setBetButtonEnabled(true) opens the betting.
    setBetButtonEnabled(false);
}

void BetBoard::setBetButtonEnabled(bool enabled) {
    for (MyButton* button : buttons_) button->setEnabled(enabled);
}

void BetBoard::setAllBetDesk(bool shown) {
    for (MyButton* button : buttons_) {
        button->setVisible(shown);
        // Only the face turns transparent; the button itself stays visible, so it can still be
        // pressed.
        button->face()->setOpacity(0);
    }
}

void BetBoard::showStartBettingAnim() {
    for (std::size_t id = 0; id < buttons_.size(); ++id) {
        Sprite* face = buttons_[id]->face();
        // Stopping comes first, or a win blink still running would go on changing the same
        // opacity. Three blinks of 0.6 seconds then last 1.8 and end at opacity 0.
        face->stopActions();
        face->setPicture(litFaces_[id]);
        face->run(blink(0.3f, 3));
    }
}

void BetBoard::startWinAnim(int area, float delay) {
    // This neither stops a running blink nor changes the picture, so the face lights up with the
    // one it has.
    if (MyButton** button = lookup(buttons_, area)) {
        (*button)->face()->run(act::sequence(act::delay(delay), blink(0.2f, 10)));
    }
}

AreaNumbers::AreaNumbers(const BetAreas& areas, const Look& look) {
    setFadesChildren(true);
    for (const BetArea& area : areas) {
        auto* ground = add<Sprite>({.at = area.totalAt, .scale = look.totalScale}, look.totalPlate);
        // The label hangs on a sprite because showAmount hides a number's parent. The atlas begins
        // at '/', the character just before '0' in ASCII, so the digits take the cells after the
        // first.
        totals_.push_back(ground->add<AtlasLabel>({.at = ground->size().center(), .anchor = anchor::kCenter}, "",
                                                  "Room/baccarat/baccaratbet_shuzi.png", kDigit, '/'));
        auto* plate = add<Sprite>({.at = area.stakeAt}, look.stakePlate);
        stakes_.push_back(plate->add<Label>({.at = plate->size().center()}, "", kStakeStyle));
    }
    resetBetAreaNumText();
}

void AreaNumbers::setBetAreaAllNumText(int area, int total) {
    showAmount(totals_, area, total, totalText(total));
}

void AreaNumbers::setBetAreaPlayerNumText(int area, int stake) {
    showAmount(stakes_, area, stake, stakeText(stake));
}

void AreaNumbers::resetBetAreaNumText() {
    for (int area = 0; area < std::ssize(totals_); ++area) {
        setBetAreaAllNumText(area, 0);
        setBetAreaPlayerNumText(area, 0);
    }
}

}  // namespace game::betting
