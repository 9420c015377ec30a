/*
 * Builds the contest table's controls on top of the shared action bar: corner buttons, side
 * chairs, the row of chips and a side-bet button for each position. The constructor makes them all
 * once, and the methods after it merely show, hide or move them. Taps go to the handlers passed
 * in, while the tag of a side-bet button carries its position. The chip row and the two movable
 * corner buttons share the same strip of the table, so they are switched together.
 */
#include "tables/contest/button_layer.h"

#include "core/model.h"
#include "tables/kit/corner_buttons.h"
#include "tables/kit/table_popups.h"
#include "tables/threecard/protocol.h"
#include "widgets/ink.h"

namespace game::contest {

using namespace threecard;

namespace {

// The side chairs have the left edge, where the classic table keeps the switcher.
constexpr CornerSpots kCorners{.switcherButton = {1130, 680},
                               .newYear = {1000, 590},
                               .redPackets = {1230, 40},
                               .recharge = {1210, 660},
                               .lottery = {1120, 40},
                               .friends = {130, 680},
                               .share = {50, 590}};
// This spot and the next are used while the chip row is hidden; the ones in kCorners apply while
// it shows.
constexpr Vec2 kSeatedLottery{840, 145};
constexpr Vec2 kSeatedRedPackets{440, 145};

// Picks the chip from the gold at hand, with both limits included: 499,999 gives 10,000, 500,000
// gives 100,000 and 5,000,000 gives 1,000,000.
int automaticChip(int gold) {
    return gold >= 5'000'000 ? 1'000'000 : gold >= 500'000 ? 100'000 : 10'000;
}

// Describes one chair and uses it for both sides, so a change to it shows left and right alike.
betting::Chairs::Look chairsLook() {
    constexpr Vec2 kMiddle{40, 40};
    constexpr int kRimTag = 32;
    constexpr int kPlateTag = 33;
    const betting::ChairLook chair{
        .empty = {{"sit_bg.png", kMiddle}},
        .occupant = {.avatar = {0, 0, 80, 80},
                     .stencil = "avator_bg.png",
                     // The round behind the picture shows as its rim. The plate lies over the picture: beneath
                     // it, the face would show through the name and the gold.
                     .ornaments = {{.picture = "avator_bg.png", .at = kMiddle, .z = -1, .scale = 1.08f, .tag = kRimTag},
                                   {.picture = "table_player.png", .at = {40, 0}, .tag = kPlateTag}},
                     .vipBadge = {10, 70},
                     .name = {{40, 10}, anchor::kCenter, {.size = 16, .bold = true, .fitWidth = 84}},
                     .nameLimit = 6,
                     .money = {{40, -10}, anchor::kCenter, {.size = 16, .color = {255, 198, 0}, .fitWidth = 84}}},
    };
    betting::Chairs::Look look{.size = {80, 80},
                               .left = chair,
                               .right = chair,
                               .crowdAt = RoomMillionConfig::getChairPos(kCrowd),
                               .crowdPicture = "million_null_player.png",
                               .crowdPulse = {1.4f, 1, 1.2f, 1},
                               .nodsSideways = true,
                               .resultDelay = 0.3f,
                               .resultSeconds = {2, 1},
                               .resultRise = {80, 40}};
    // Set after the copies are made, as the one difference between the sides: results shift 18
    // towards the middle from either edge.
    look.left.resultShift = 18;
    look.right.resultShift = -18;
    // The points are added in chair order, so an index into them is a chair index. The crowd has
    // its own place, crowdAt.
    for (int index = 0; index < kSideChairs; ++index) look.points.push_back(RoomMillionConfig::getChairPos(index));
    return look;
}

}  // namespace

// The chairs get a view of chairSeats that skips entry 0, so the model must hold at least
// kSideChairs + 1 entries by now. Fold and all-in appear only if broadcastBtn is 1.
RoomMillionButtonLayer::RoomMillionButtonLayer(const Handlers& handlers)
    : ActionBar(RoomType::Contest, {.left = 5, .hasFoldAndAllIn = model().broadcastBtn == 1}, handlers.action),
      corners_(add<CornerButtons>({}, kCorners)),
      chairs_(add<betting::Chairs>({}, chairsLook(), std::span(model().chairSeats).subspan(1, kSideChairs),
                                   handlers.chair)),
      chipRadio_(add<betting::ChipSelector>({}, betting::ChipSelector::Look{{366, 48}, 121, automaticChip, true})) {
    addAction(ActionCode::Back, {.at = {50, 684}, .name = "back"}, {"jiantou_a.png", "jiantou_b.png"}, {80, 80},
              ButtonSound::Close);
    addAction(ActionCode::Chat, {.at = {50, 145}, .name = "chat"}, {"room-chat01.png", "room-chat02.png"}, {64, 64});
    addAction(ActionCode::SeatQueue, {.at = {1060, 680}, .name = "queue"}, {"million_up1.png", "million_up2.png"},
              {74, 74});
    addAction(ActionCode::Settlement, {.at = {1225, 140}, .name = "settlement"}, {"history_million.png"}, {74, 60});

    for (int position = 0; position < kSeats; ++position) {
        const Faces faces = position == kOwnPosition ? Faces{"bet_frame03.png", "bet_frame04.png"}
                                                     : Faces{"bet_frame01.png", "bet_frame02.png"};
        // The tag is what hideAllBetVisbleBut compares later, so it has to stay equal to the
        // position. The array is indexed the same way.
        betButtons_[position] = addButton(*this,
                                          {.at = RoomMillionConfig::getBetBtnPos(position),
                                           .z = 1,
                                           .tag = position,
                                           .name = fmt::format("back{}", position)},
                                          faces, {}, handlers.sideBet);
    }
    // All side bets start hidden.
    hideAllBetVisble();
}

void RoomMillionButtonLayer::showAllbettypeBtn(bool shown) {
    // Each chip, because a button in a hidden parent would still swallow the taps meant for the row.
    for (Node* part : chipRadio_->children()) {
        // Children of the row that are not buttons keep their visibility.
        if (dynamic_cast<MyButton*>(part)) part->setVisible(shown);
    }
    // Both spots are optional in the look and are dereferenced unchecked, so kCorners must go on
    // setting them.
    shown ? corners_->moveLotteryAndRed(*kCorners.lottery, *kCorners.redPackets)
          : corners_->moveLotteryAndRed(kSeatedLottery, kSeatedRedPackets);
    if (!shown) table_popups::closeLottery();
}

void RoomMillionButtonLayer::hideAllBetVisble() {
    for (MyButton* button : betButtons_) button->setVisible(false);
}

// Hides the others without showing the one named: if that button was hidden, it stays so. A
// position that matches no tag hides them all.
void RoomMillionButtonLayer::hideAllBetVisbleBut(int position) {
    for (MyButton* button : betButtons_) {
        if (button->tag() != position) button->setVisible(false);
    }
}

}  // namespace game::contest
