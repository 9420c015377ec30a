/*
 * Supplies the positions, pictures, sounds and sizes with which the shared betting parts are set
 * up for this table. Each function builds a fresh value from constants and keeps no state, so the
 * order of calls is of no matter. Points that several parts need, such as those of the chairs, the
 * crowd and the banker, come from the shared spots, which keeps chips, chairs and panels in line
 * when one is moved.
 */
#include "tables/banker/looks.h"

#include "tables/banker/banker_rules.h"
#include "tables/banker/spots.h"

namespace game::banker::looks {

using betting::around;

// Used for the areas as well as the buttons over them, so that what is tapped matches what is bet
// on.
constexpr Size kAreaBox{200, 200};

// Chips land around a point 10 below the area's pile. The payout's box has the same centre but is
// 160 by 100 instead of 140 by 80, so paid chips may spread 10 further on each side.
betting::BetAreas areas() {
    betting::BetAreas areas;
    for (const AreaSpots& spots : kAreaSpots) {
        areas.push_back({.box = around(spots.centre, kAreaBox),
                         .landing = around(spots.pile - Vec2{0, 10}, {140, 80}),
                         .payoutLanding = around(spots.pile - Vec2{0, 10}, {160, 100})});
    }
    return areas;
}

// The order is that of kColumns, not of the ids, because the button layer turns a button's index
// into a column by adding 1.
betting::BetAreas columns() {
    betting::BetAreas columns;
    for (const int area : kColumns) columns.push_back({.box = around(spotsOf(area).centre, kAreaBox)});
    return columns;
}

// The crowd's point must stay last: holders are found by index, the chairs first, so the crowd's
// index equals the number of chairs.
betting::ChipStyle chips() {
    std::vector holders(kChairPoints.begin(), kChairPoints.end());
    holders.push_back(kCrowdPoint);
    return {.holders = holders,
            .bankerPoint = kBankerPoint,
            .plainChip = "Room/sicbo_chips_2.png",
            .scale = 1,
            .crowdFliesAsAChair = true,
            .arrivalSound = "Sound/coins_fly_in.mp3"};
}

// Points inside a chair count from the corner of its 114 by 150 box, whose middle is at x 57. The
// VIP title at y 152 therefore stands just above the box.
betting::Chairs::Look chairs() {
    constexpr Vec2 kMiddle{57, 75};
    constexpr TextStyle kText{.size = 18, .bold = true, .fitWidth = 104};
    const betting::ChairLook chair{.empty = {{"zuowei_bg1.png", kMiddle}, {"zuoxia.png", kMiddle}},
                                   .occupant = {.avatar = around(kMiddle, {90, 90}),
                                                .stencil = "avator_a.png",
                                                .ornaments = {{"zuowei_bg1.png", kMiddle, -1}},
                                                .vipBadge = {26, 43},
                                                .vipTitle = {57, 152},
                                                .titleWithoutVip = true,
                                                .name = {.at = {57, 132}, .style = kText},
                                                .nameLimit = 5,
                                                .money = {.at = {57, 18}, .style = kText}}};
    // Both sides share one look, and the crowd's picture stands on the same point from which the
    // crowd's chips fly.
    return {.points = {kChairPoints.begin(), kChairPoints.end()},
            .size = {114, 150},
            .left = chair,
            .right = chair,
            .crowdAt = kCrowdPoint,
            .crowdPicture = "waiweiwanjia.png",
            .crowdPulse = {1.4f, 1, 1.2f, 1},
            .nodWay = Vec2{1, 0},
            .resultDelay = 0.3f};
}

// The avatar is given by its corner and size here: 8 + 84 / 2 = 50 and 10 + 84 / 2 = 52, which is
// the point of the first ornament. Move the two together.
betting::OwnPanel::Look ownPanel() {
    return {.player = {.avatar = {8, 10, 84, 84},
                       .stencil = "avator_a.png",
                       .ornaments = {{"Throughfiel_touxiang_a.png", {50, 52}},
                                     {"Throughfiel_jinbi_bg.png", {205, 30}},
                                     {"Common/common-money.png", {102, 30}, 10, false, {}, 0.8f, anchor::kLeft}},
                       .name = {{102, 80}, anchor::kLeft, {.size = 26, .fitWidth = 210}},
                       .nameLimit = 8,
                       .money = {{152, 30}, anchor::kLeft, {.size = 26, .color = ink::kYellow, .fitWidth = 120}}},
            .levelAt = {0, 98},
            .experienceAt = {28, 98}};
}

// Points count from the banker's own point, hence the negative ones. The frame of 106 by 106
// shares the avatar's centre and stands out by 3 on each side.
betting::BankerPanel::Look bankerPanel() {
    // Part of both looks, so the mark keeps its place whether a player or the house holds the
    // bank.
    const betting::Ornament mark{"Throughfiel_zhuang.png", {-76, 50}};
    return {.origin = kBankerPoint,
            .player = {.avatar = around({0, 15}, {100, 100}),
                       .stencil = "avator_a.png",
                       .ornaments = {{"avatar_kuang.png", {0, 15}, 1, false, {106, 106}}, mark},
                       .vipBadge = {-38, -22},
                       .vipTitle = {0, 68},
                       .name = {.at = {0, -53}, .style = {.size = 20, .fitWidth = 136}},
                       .nameLimit = 6,
                       .money = {.at = {0, -75}, .style = {.size = 19, .color = ink::kYellow}}},
            .house = {{"avarat_banker.png", {0, 5}}, mark},
            .levelAt = {51, 62},
            .imageSlot = 0};
}

// The closing of bets has a sound but no picture of its own, unlike the opening.
betting::Banners::Look banners() {
    return {.opened = {"newRes/common/tishi_start.png", "Sound/start_bet.mp3"},
            .closed = {.sound = "Sound/stop_bet.mp3"},
            .ground = "newRes/common/tishi_bg.png",
            .settling = "newRes/common/tishi_jiesuan.png",
            .slidesOut = true};
}

// The look holds its commands as plain numbers, so the requests are cast.
betting::UpList::Look queue() {
    return {.tag = 250,
            .applyCommand = static_cast<int>(Request::Apply),
            .resignCommand = static_cast<int>(Request::Resign),
            .purchase = PayKind::Recharge};
}

betting::Balance::Look balance() {
    return {.picture = "newRes/common/balance_bg.png",
            .tag = 3332133,
            .seconds = 4,
            .bankerKey = "banker_uid",
            .lift = 40,
            .bankerInk = {209, 3, 3},
            .ink = {138, 60, 3}};
}

bubbles::Look chat() {
    return {.z = 133333,
            .chairGap = 80,
            .goldForVip = false,
            .bankerHeight = 80,
            .bankerTextSize = 30,
            .bankerOffset = {75, -25},
            .bankerInk = ink::kYellow,
            .bankerBounce = 20,
            .othersNames = bubbles::kOthersNamesBySex,
            .barrageNames = bubbles::kBarrageNamesBySex,
            .textInk = kWhite};
}

// Points on the whole table, for the corner buttons that the button layer puts at z 1, above its
// other parts.
CornerSpots corners() {
    return {.switcherButton = {345, 680},
            .newYear = {1040, 600},
            .redPackets = {150, 680},
            .fireworks = {1236, 125},
            .recharge = {1210, 660},
            .lottery = {1135, 41},
            .friends = {260, 680},
            .share = {50, 590}};
}

}  // namespace game::banker::looks
