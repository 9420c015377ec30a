// Where everything stands at the dice table.

#include "tables/dice/dice_rules.h"
#include "tables/dice/dice_scene.h"
#include "tables/kit/back_menu.h"

namespace game::dice {
namespace {

using namespace betting;

// Three chairs down the left edge, then three down the right. The gift and face spots in tablePlan
// list the chairs in this same order and lie beside these points: the first chair at 55, 500 has
// its gift spot at 75, 520. Moving a chair means changing all three lists.
constexpr std::array<Vec2, kChairs> kChairPoints{
    {{55, 500}, {55, 335}, {55, 170}, {1225, 500}, {1225, 335}, {1225, 170}}};
// One point serves the crowd's chips, its place and its gifts; only its face spot, at 145, 610, is
// set apart.
constexpr Vec2 kCrowdAt{130, 610};
// The same pictures and points stand in DiceCountdown's constructor, so a change of layout
// concerns both.
constexpr SecondsCountdown::Look kCountdown{.caption = {390, 575},
                                            .digits = {285, 575},
                                            .betting = "start_bet.png",
                                            .waiting = "wait_bet.png",
                                            .backdrop = "dice_time.png",
                                            .backdropAt = {380, 579}};
// Both the row and the column of a total's area follow from this number, by comparison and by
// remainder.
constexpr int kTotalsInARow = 7;

// The values are given by position, in the order that totalArea spells out by name. Several
// neighbours have the same type, so two swapped values would still compile and only show up on the
// table.
BetArea wideArea(float x, float width, Faces faces) {
    // With a height of 136 around y 460, each wide area reaches from 392 to 528.
    const Vec2 at{x, 460};
    return {around(at, {width, 136}), std::move(faces),     {x, 513}, {x, 407},
            around(at, {180, 70}),    around(at, {80, 50}), at};
}

// Index 0 is the total 4 and index 13 the total 17: areaOfTotal takes 1 off the total, and three
// wide areas come before these.
BetArea totalArea(int index) {
    const bool upper = index < kTotalsInARow;
    // Index 8, the total 12, falls in column 1 of the lower row: x is 259 + 126.2 = 385.2 and y is
    // 203.5.
    const Vec2 at{259 + 126.2 * (index % kTotalsInARow), upper ? 329 : 203.5};
    return {.box = around(at, {123, 120}),
            .faces = {"dice_an5.png", "dice_an6.png"},
            .totalAt = {at.x, upper ? 373 : 249},
            .stakeAt = at - Vec2{0, 45},
            .landing = around(at, {70, 50}),
            .payoutLanding = around(at, {40, 40}),
            .nodTarget = at};
}

// The order is a contract: an area's place in the list is the number that areaOfTotal returns.
// Total 4 gives 3, the first entry after the wide ones, so nothing may be inserted or reordered
// here alone.
BetAreas areas() {
    const Faces side{"dice_an3.png", "dice_an4.png"};
    // The widths leave gaps of 3.5 between neighbours: 198 to 486, 489.5 to 786.5, and 790 to
    // 1078.
    BetAreas all{wideArea(342, 288, side), wideArea(638, 297, {"dice_an1.png", "dice_an2.png"}),
                 wideArea(934, 288, side)};
    for (int index = 0; index < kAreas - kFirstTotal; ++index) all.push_back(totalArea(index));
    return all;
}

ChipStyle chips() {
    // The parentheses matter: with braces the vector would hold the two iterators instead of the
    // points between them.
    std::vector holders(kChairPoints.begin(), kChairPoints.end());
    // The crowd follows the six chairs, which makes it holder 6.
    holders.push_back(kCrowdAt);
    return {.holders = holders, .bankerPoint = {770, 665}};
}

// The two sides mirror each other about 90, the middle of the chairs' width of 180: x is 110 on
// the left and 70 on the right. The picture of an empty chair and the avatar share one centre, so
// a player who sits down appears exactly where the empty picture was.
ChairLook chair(float x, float resultShift) {
    return {.empty = {{"dice_nullPlayer.png", {x, 66}}},
            .occupant = {.avatar = around({x, 66}, {92, 92}),
                         .stencil = "dice_playerAvator.png",
                         .ornaments = {{"table_player.png", {x, -7}}},
                         .vipRingScale = 1,
                         .vipBadge = {x - 40, 100},
                         .vipTitle = {x, 25},
                         .name = {.at = {x, 3}, .style = {.size = 18, .bold = true}},
                         .money = {.at = {x, -18}, .style = {.size = 16, .color = {255, 198, 0}, .bold = true}}},
            .resultShift = resultShift};
}

OwnPanel::Look ownPanel() {
    // Shared by the money and the diamonds, so a change restyles both. Each amount stands at the
    // height of its icon, 30 for the upper and 3 for the lower.
    constexpr TextStyle kAmount{.size = 21, .color = kGoldInk, .fitWidth = 84};
    return {.origin = {108, 12},
            .player = {.avatar = around({30, 35}, {72, 72}),
                       .stencil = "dice_smallPlayerAvator.png",
                       .ornaments = {{"dice_jinbi.png", {90, 30}}, {"dice_rmb.png", {90, 3}}},
                       .vipRingScale = 0.8f,
                       .name = {{80, 60}, anchor::kLeft, {.size = 22, .fitWidth = 108}},
                       .nameLimit = 5,
                       .money = {{106, 30}, anchor::kLeft, kAmount}},
            .diamonds = TextSpot{{106, 3}, anchor::kLeft, kAmount},
            .levelAt = {20, 86},
            .experienceAt = {50, 84}};
}

BankerPanel::Look bankerPanel() {
    // This spot and the next serve both a player and the house, so the texts keep their places
    // whoever is the banker.
    const TextSpot name{{87, 46}, anchor::kLeft, {.size = 22, .fitWidth = 112}};
    const TextSpot money{{87, 17}, anchor::kLeft, {.size = 22, .color = kGoldInk, .fitWidth = 112}};
    // The house's name and money are fixed texts, not figures from the game. The name is written
    // again as houseName in tablePlan, and the two have to match.
    return {.origin = {754, 643},
            .player = {.avatar = around({38, 36}, {72, 72}),
                       .stencil = "dice_smallPlayerAvator.png",
                       .ornaments = {{"Throughfiel_zhuang.png", {-8, 56}}},
                       .vipRingScale = 0.78f,
                       .vipBadge = {68, 12},
                       .name = name,
                       .nameLimit = 5,
                       .money = money},
            .house = {{"dice_bankerAvator.png", {38, 35}}},
            .houseTexts = {{"疯狂雁回栈", name}, {"10.0亿", money}}};
}

}  // namespace

TablePlan tablePlan(int roomType) {
    // Read once for each plan: if redPacketOpen changes later, the red packets keep their corner
    // until a new plan is built. Non-zero puts them at the upper right, zero at the lower right.
    const bool festival = model().redPacketOpen != 0;
    return {
        .roomType = roomType,
        .connection = connection_rules::kQuickTable,
        .sheets = {"newRes/DiceRoom/diceRoom"},
        .areas = areas(),
        .totalsAtStop = true,
        .chips = chips(),
        .selector = ChipSelector::Look{.first = {425, 55}},
        .timing = {.settlement = 0.5f, .balance = 6, .ownResult = 1.5f},
        .makeCountdown = [] { return make<SecondsCountdown>(kCountdown); },
        .banners = {.closed = {"ttz_ts_02.png", "Sound/DiceAudio/kpTip.mp3"}},
        .historyKey = "dices",
        .chairs = {.points = {kChairPoints.begin(), kChairPoints.end()},
                   .size = {180, 100},
                   .left = chair(110, 15),
                   .right = chair(70, -25),
                   .crowdAt = kCrowdAt},
        .ownPanel = ownPanel(),
        .bankerPanel = bankerPanel(),
        .giftSpots = {.chairs = {{{75, 520}, {75, 355}, {75, 190}, {1205, 520}, {1205, 355}, {1205, 190}}},
                      .crowd = kCrowdAt,
                      .banker = {790, 675},
                      .own = {180, 50}},
        .faceSpots = {.chairs = {{{75, 500}, {75, 345}, {75, 190}, {1205, 500}, {1205, 345}, {1205, 190}}},
                      .crowd = {145, 610},
                      .banker = {791.5, 670},
                      .own = {120, 40}},
        .bubbles = {.z = 133333, .bankerBounce = 20},
        .buttons = {menuButton({50, 685}),
                    {MenuAction::Rules, "rules", {"dice_help_a.png", "dice_help_b.png"}, {140, 685}, {60, 60}},
                    stripButton({380, 660}, {290, 65}),
                    {TableAction::History, "history", {"dice_more01.png", "dice_more02.png"}, {480, 700}, {72, 34}},
                    chatButton({48, 40}),
                    buyButton({324, 65}, 0.7f),
                    repeatButton({1020, 50}),
                    {TableAction::Queue,
                     "queue",
                     {"dice_apple_banker01.png", "dice_apple_banker02.png"},
                     {995, 675},
                     {74, 74}}},
        .corners = {.switcherButton = {205, 685},
                    .newYear = {1070, 600},
                    .redPackets = festival ? Vec2{1220, 605} : Vec2{1215, 45},
                    .fireworks = {1236, 60},
                    .recharge = {1225, 680},
                    .lottery = {1130, 44},
                    .friends = {1125, 680},
                    .share = {50, 610},
                    .rechargeScale = 0.75f},
        // Clear of the areas' tops at 528 and of the countdown beside it.
        .hornBar = {.at = {640, 548}, .z = 100, .scale = 0.56f},
        .balance = {.picture = "newRes/common/balance_bg1.png", .bankerY = 315, .ownY = 99, .houseName = "疯狂雁回栈"},
        .rulesPicture = "newRes/DiceRoom/dicehelp.png",
    };
}

}  // namespace game::dice
