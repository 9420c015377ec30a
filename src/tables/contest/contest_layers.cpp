/*
 * Lays out the contest table and gives the shared three-card widgets their coordinates, pictures
 * and timings. Places are indexed by screen position, not by seat id, so callers convert first.
 * The player's own position gets a wide seat and betting area, the others narrow ones. An amount
 * passed to the card layer sets both a text and its visibility, while the separate visibility
 * setters last until the next amount arrives. The area frames are switched on their own, whatever
 * the amounts.
 */
#include "tables/contest/contest_layers.h"

#include "core/checked.h"
#include "core/utils.h"
#include "tables/betting/chip_rules.h"
#include "widgets/ink.h"

namespace game::contest {

using namespace threecard;

namespace {

// The wide seat: name, money and stake are left-aligned at x 140, beside the portrait at x 78. The
// stake has no ground picture of its own here.
constexpr SeatLook kOwnSeat{.size = {268, 122},
                            .frame = "avator_2.png",
                            .portraitAt = {78, 61},
                            .portraitSide = 92,
                            .textAnchor = anchor::kLeft,
                            .nameAt = {140, 96},
                            .moneyAt = {140, 62},
                            .textSize = 20,
                            .stakeGround = nullptr,
                            .stakeChip = "chip.png",
                            .stakeAt = {140, 28},
                            .stakeSize = 17,
                            .vipBadgeAt = {26, 28},
                            .vipTitleAt = {78, 14},
                            .winScale = 0.85f,
                            .allInScale = 1.72f};

// The narrow seat: portrait and texts share the middle, x 56 of a width of 112. The stake at y -15
// and the VIP title at y 170 lie outside the height of 162, so they need free space around the
// widget.
constexpr SeatLook kOtherSeat{.size = {112, 162},
                              .frame = "avator_1.png",
                              .portraitAt = {56, 81},
                              .portraitSide = 92,
                              .textAnchor = anchor::kCenter,
                              .nameAt = {56, 145},
                              .moneyAt = {56, 18},
                              .textSize = 19,
                              .stakeGround = "chip_bg.png",
                              .stakeChip = "chip.png",
                              .stakeAt = {0, -15},
                              .stakeSize = 16,
                              .vipBadgeAt = {10, 50},
                              .vipTitleAt = {56, 170},
                              .winScale = 0.85f,
                              .allInScale = 1.72f};

// Rows and flags follow the order of kContestSeats and getBetBtnPos: bottom middle, lower right,
// upper right, upper left, lower left. Reordering one list means reordering them all.
constexpr CardLook kCards{
    .rows = {{{{565, 289}, 75}, {{926, 274}, 35}, {{926, 459}, 35}, {{285, 459}, 35}, {{285, 274}, 35}}},
    .flags = {{{735, 255}, {989, 294}, {989, 479}, {299, 479}, {299, 294}}},
    .ownTypeAt = {640, 261},
    .compareLift = 5};

// Each seat adds its position to this, so positions 0 to 4 use slots 10 to 14 and no two seats
// share one.
constexpr int kFirstImageSlot = 10;
constexpr int kFrameZ = -2;
constexpr int kFiguresZ = 2;
constexpr Vec2 kTotalOffset{0, 72};
constexpr Vec2 kOwnPlaceStakeOffset{0, -37};
constexpr Vec2 kStakeOffset{0, -75};

const SeatLook& lookOf(int position) {
    return position == kOwnPosition ? kOwnSeat : kOtherSeat;
}

// Whole multiples of 10,000 are shortened without loss: 30000 gives "3万". An amount such as 35000
// goes to parseNums6 instead.
std::string stakeText(int amount) {
    constexpr int kWan = 10'000;
    return amount % kWan == 0 ? fmt::format("{}万", amount / kWan) : Utils::parseNums6(amount);
}

}  // namespace

// The placeholder takes the portrait's spot and starts out visible; show and reset then switch it
// opposite to the player.
RoomMillionPlayer::RoomMillionPlayer(int position)
    : SeatWidget(position, lookOf(position), kFirstImageSlot + position),
      vacancy_(add<Sprite>({.at = lookOf(position).portraitAt}, "null_player.png")) {}

void RoomMillionPlayer::show(const PlayerModel& player) {
    SeatWidget::show(player);
    vacancy_->setVisible(false);
}

void RoomMillionPlayer::reset() {
    SeatWidget::reset();
    vacancy_->setVisible(true);
}

// Frames and own plates start hidden. A total starts visible but without text, so nothing is seen
// until an amount comes.
RoomMillionCardLayer::RoomMillionCardLayer() : CardLayer(kCards) {
    for (int position = 0; position < kSeats; ++position) {
        const bool wide = position == kOwnPosition;
        const Vec2 at = RoomMillionConfig::getBetBtnPos(position);
        Area& area = areas_[position];
        area.frame =
            add<Sprite>({.at = at, .z = kFrameZ, .visible = false}, wide ? "bet_frame03.png" : "bet_frame.png");
        // The picture is cut into cells of 21 by 25 starting from '/', the character just before
        // '0' in ASCII.
        area.total = add<AtlasLabel>({.at = at + kTotalOffset,
                                      .anchor = anchor::kCenter,
                                      .z = kFiguresZ,
                                      .name = fmt::format("total{}", position)},
                                     "", "newRes/MillionRoom/nums.png", Size{21, 25}, '/');
        // For the area at {960, 275} the plate lies at y 200 and the total at y 347. The own area,
        // at y 290, has its plate closer, at y 253.
        area.ownPlate = add<Sprite>(
            {.at = at + (wide ? kOwnPlaceStakeOffset : kStakeOffset), .z = kFiguresZ, .visible = false}, "mybet.png");
        // The label is a child of the plate, so hiding the plate hides the figure with it.
        area.own =
            area.ownPlate->add<Label>({.at = area.ownPlate->size().center(), .name = fmt::format("own{}", position)},
                                      "", TextStyle{.size = 21, .color = ink::kBody, .fitWidth = 90});
    }
}

// The position is used as an index unchecked and must lie within the seats. The label is made
// visible even without text, which undoes an earlier setBetVisible(false).
void RoomMillionCardLayer::setBetValue(int position, int total) {
    areas_[position].total->setText(total > 0 ? betting::totalText(total) : "");
    areas_[position].total->setVisible(true);
}

// For 0 the plate is hidden, and the text written into its label isn't seen.
void RoomMillionCardLayer::setMyBetValue(int position, int mine) {
    areas_[position].ownPlate->setVisible(mine > 0);
    areas_[position].own->setText(stakeText(mine));
    areas_[position].own->setVisible(true);
}

// A position that lookup does not find is passed over.
void RoomMillionCardLayer::setBetVisible(int position, bool visible) {
    if (const Area* area = lookup(areas_, position)) area->total->setVisible(visible);
}

void RoomMillionCardLayer::setBetVisible(bool visible) {
    for (int position = 0; position < kSeats; ++position) setBetVisible(position, visible);
}

// Passing true shows the plates whatever their stakes; the next setMyBetValue applies the rule for
// 0 again.
void RoomMillionCardLayer::setMyBetVisible(bool visible) {
    for (const Area& area : areas_) {
        area.ownPlate->setVisible(visible);
        area.own->setVisible(visible);
    }
}

// Going through the setters with 0 also leaves the total labels switched on, ready for the next
// hand.
void RoomMillionCardLayer::removeAllBet() {
    for (int position = 0; position < kSeats; ++position) {
        setBetValue(position, 0);
        setMyBetValue(position, 0);
    }
}

void RoomMillionCardLayer::setBetFlagVisble2(bool visible) {
    for (const Area& area : areas_) area.frame->setVisible(visible);
}

// The homes match kContestSeats except the first, which is moved from x 640 to 570, to the side of
// the own seat's centre.
RoomMillionChipLayer::RoomMillionChipLayer()
    : ChipLayer({.homes = {{{570, 175}, {1106, 254}, {1106, 479}, {179, 479}, {179, 254}}},
                 .pot = {480, 390, 320, 90},
                 .scale = 0.7f,
                 .fadeSeconds = 0.3f,
                 .throwSeconds = 0.5f,
                 .winSeconds = 0.8f}) {}

RoomMillionInfoLayer::RoomMillionInfoLayer() : InfoBar({.top = 710, .clockAt = {22, 642}, .tipY = 30}) {}

}  // namespace game::contest
