// Where everything stands at the baccarat table.

#include "tables/baccarat/baccarat_scene.h"
#include "tables/baccarat/board_spots.h"

namespace game::baccarat {
namespace {

using namespace betting;

// Three chairs on the left from the top down, then three on the right. The gift and face spots in
// tablePlan repeat these points as plain numbers in the same order: gifts 20 higher, faces 20
// higher and 15 further out. Moving a chair means changing all three lists.
constexpr std::array<Vec2, kChairs> kChairPoints{
    {{200, 470}, {150, 320}, {200, 170}, {1080, 470}, {1130, 320}, {1080, 170}}};
// Used both as the last chip holder and as the crowd's place among the chairs; the gift and face
// spots for the crowd are written out separately, 20 above it and 20 to its right.
constexpr Vec2 kCrowdAt{180, 610};
constexpr Size kChair{180, 100};

/// The box and the outline are the board picture's (board_spots.h).
BetArea area(int id, Faces faces, Vec2 totalAt, Vec2 stakeAt, Rect landing) {
    // The id is used directly as an index with no range check, so it must be one of the board's
    // areas.
    const board::AreaSpot& spot = board::kAreas[id];
    const Rect box{spot.box.x, spot.box.y, spot.box.width, spot.box.height};
    std::vector<Vec2> outline;
    // The board gives its corners in the same coordinates as the box; subtracting the box's origin
    // makes them relative to the area. A corner at the box's origin becomes (0, 0).
    for (const board::Corner corner : spot.outline) outline.push_back(Vec2{corner.x, corner.y} - box.origin());
    // Faces and outline are moved, as neither is needed afterwards. The landing rectangle fills
    // two fields in a row, so both start out equal.
    return {box, std::move(faces), totalAt, stakeAt, landing, landing, box.center(), std::move(outline)};
}

// Listed from right to left on the table. Banker and player, and the two pairs, mirror each other
// about x 640: totals at 710 and 570, stakes at 940 and 340, landings from 810 to 965 and from 315
// to 470. The tie stands on the axis. A change on one side needs its counterpart on the other.
BetAreas areas() {
    return {
        area(kBankerPair, {"table-zhuangduizi.png", "table-zhuangdzBt.png"}, {865, 489}, {940, 313},
             {810, 360, 155, 90}),
        area(kBanker, {"table-zhuang.png", "table-zhuangBt.png"}, {710, 339}, {710, 208}, {680, 235, 170, 70}),
        area(kTie, {"table-he.png", "table-heBt.png"}, {640, 489}, {640, 373}, {540, 400, 175, 60}),
        area(kPlayer, {"table-xian.png", "table-xianBt.png"}, {570, 339}, {570, 208}, {430, 235, 170, 70}),
        area(kPlayerPair, {"table-xianduizi.png", "table-xiandzBt.png"}, {415, 489}, {340, 313}, {315, 360, 155, 90}),
    };
}

ChipStyle chips() {
    // The parentheses matter: with braces, the deduced type would be a vector of two iterators
    // rather than of the points between them.
    std::vector holders(kChairPoints.begin(), kChairPoints.end());
    // The crowd comes after the chairs, so a chair's index is also its index among the holders.
    holders.push_back(kCrowdAt);
    return {.holders = holders,
            .bankerPoint = {640, 620},
            .plainChip = "Room/sicbo_chips_2.png",
            .scale = 1,
            .throwsInArcs = true,
            .arrivalSound = "Sound/coins_fly_in.mp3"};
}

/// The right side is the mirror image of the left.
ChairLook chair(bool left) {
    // Positions are written for the left chair and flipped within the chair's width of 180: the
    // avatar's x of 73 becomes 107, the name's 110 becomes 70. Heights stay the same.
    const auto at = [left](float x, float y) { return Vec2{left ? x : kChair.width - x, y}; };
    // Flipping the point alone would let the text run the wrong way; with the anchor flipped too,
    // it grows away from the avatar on both sides.
    const Vec2 textAnchor = left ? anchor::kLeft : anchor::kRight;
    const Vec2 plate = at(110, 70);
    return {
        .empty = {{"zuowei_no.png", plate}},
        .occupant = {.avatar = around(at(73, 70), {66, 62}),
                     .ornaments = {{"zuowei_have.png", plate, -1}, {"avatar_dic.png", at(73, 70)}},
                     .vipBadge = at(44, 44),
                     .vipTitle = at(76, 112),
                     .name = {at(110, 54), textAnchor, {.size = 16, .bold = true, .fitWidth = 72}},
                     .money = {at(110, 86), textAnchor, {.size = 16, .color = kGoldInk, .bold = true, .fitWidth = 72}}},
        .own = {{"zuowei_my.png", plate, -1}},
        .resultShift = 20};
}

// Name and money start at different x but may reach the same right edge: 2 + 140 and 40 + 102 both
// give 142. Whoever moves one of them should adjust its fitWidth as well.
OwnPanel::Look ownPanel() {
    return {.origin = {114, 10},
            .player = {.avatar = {-104, 4, 96, 92},
                       .stencil = "avator_a.png",
                       .ornaments = {{"player_bg.png", {20, 49}, -1, false, {260, 106}},
                                     {"Room/sicbo_chips_1.png", {17, 30}}},
                       .name = {{2, 76}, anchor::kLeft, {.size = 24, .fitWidth = 140}},
                       .nameLimit = 8,
                       .money = {{40, 30}, anchor::kLeft, {.size = 22, .color = kGoldInk, .fitWidth = 102}}},
            .levelAt = {-114, 96},
            .experienceAt = {-83, 100}};
}

// Avatar, frame, plate and both texts share x 38, which with the origin's 602 gives 640, the
// column of the chips' bankerPoint. Changing the origin's x alone would take the panel out of line
// with the chips, gifts and faces aimed at the banker.
BankerPanel::Look bankerPanel() {
    // One style for name and money, so the two lines on the plate keep the same size and width
    // limit.
    constexpr TextStyle kText{.size = 21, .fitWidth = 124};
    return {.origin = {602, 580},
            .player = {.avatar = around({38, 46}, {84, 84}),
                       .stencil = "avator_a.png",
                       .ornaments = {{"avatar_kuang.png", {38, 46}},
                                     {"Throughfiel_zhuang.png", {-14, 60}},
                                     {"player_bg.png", {38, -25}, 1, false, {138, 58}}},
                       .vipBadge = {84, 72},
                       .name = {.at = {38, -13}, .style = kText},
                       .nameLimit = 6,
                       .money = {.at = {38, -37}, .style = kText}},
            .house = {{"game_banker.png", {38, 30}}}};
}

}  // namespace

// The room type is the only input and is passed on as it is; everything else is the same for each
// baccarat room.
TablePlan tablePlan(int roomType) {
    // Designated initializers must stand in the order in which TablePlan declares its fields, and
    // a field left out takes its default. Only banker and player are listed as returned on a tie;
    // the two pair bets are not.
    return {
        .roomType = roomType,
        .seats = &TableValues::baccaratSeats,
        .festivalKind = 4,
        .areas = areas(),
        .tieArea = kTie,
        .returnedOnTie = {kBanker, kPlayer},
        .leastGold = 0,
        .tapSound = ButtonSound::Click,
        .ownBetSound = "Sound/coins_fly_in_short.mp3",
        .othersBetSound = "Sound/coins_fly_in_short.mp3",
        .numbers = {.totalPlate = "xiazhu-bg_all.png", .totalScale = 0.86f},
        .chips = chips(),
        .selector = ChipSelector::Look{.first = {410, 45}, .step = 115},
        .timing = {.result = 4, .settlement = 2, .balance = 11.5f, .ownResult = 6.5f},
        .bankerGainsTwice = true,
        .makeCountdown =
            [] {
                // The plan carries a way to make the countdown, not the node itself, so each call
                // gives a new one.
                return make<BarCountdown>(Vec2{640, 150});
            },
        .banners = {.opened = {"newRes/common/tishi_start.png", "Sound/start_bet.mp3"},
                    .closed = {.sound = "Sound/stop_bet.mp3"},
                    .ground = "newRes/common/tishi_bg.png",
                    .settling = "newRes/common/tishi_jiesuan.png",
                    .slidesOut = true},
        .chairs = {.points = {kChairPoints.begin(), kChairPoints.end()},
                   .size = kChair,
                   .left = chair(true),
                   .right = chair(false),
                   .crowdAt = kCrowdAt,
                   .crowdPulse = {1.4f, 1, 1.2f, 1},
                   .nodsSideways = true,
                   .resultDelay = 4.5f},
        .ownPanel = ownPanel(),
        .bankerPanel = bankerPanel(),
        .opensOwnCard = false,
        .sparksOnlyChairs = true,
        .giftSpots = {.chairs = {{{200, 490}, {150, 340}, {200, 190}, {1080, 490}, {1130, 340}, {1080, 190}}},
                      .crowd = {180, 630},
                      .banker = {640, 620},
                      .own = {180, 50}},
        .faceSpots = {.chairs = {{{185, 490}, {135, 340}, {185, 190}, {1095, 490}, {1145, 340}, {1095, 190}}},
                      .crowd = {200, 610},
                      .banker = {640, 620},
                      .own = {60, 60}},
        .lotteryShift = 0,
        .bubbles = {.z = 133333,
                    .chairGap = 120,
                    .bankerHeight = 56,
                    .bankerTextSize = 30,
                    .bankerOffset = {75, -25},
                    .bankerBounce = 20,
                    .othersNames = bubbles::kOthersNamesBySex,
                    .barrageNames = bubbles::kBarrageNamesBySex,
                    .textInk = kWhite},
        .gifts = {.scale = 0.75f, .bottleShift = 10},
        .buttons =
            {menuButton({60, 680}),
             chatButton({50, 156}, {84, 74}),
             buyButton({290, 60}, 0.8f),
             historyButton({1125, 43}),
             stripButton({380, 640}, {248, 54}),
             repeatButton({1010, 50}),
             {TableAction::Queue, "queue", {"baccarat_wysz_b.png", "baccarat_wysz_a.png"}, {480, 584}, {135, 50}}},
        .corners = {.switcherButton = {1125, 682},
                    .newYear = {1115, 610},
                    .redPackets = {60, 600},
                    .fireworks = {1236, 160},
                    .recharge = {1210, 660},
                    .lottery = {1220, 45},
                    .friends = {1040, 680},
                    .share = {60, 500}},
        .hornBar = {.at = {640, 697}, .z = 10000, .scale = 0.88f},
        .hidesHornBarInDeal = false,
        .queue = {.tag = 250},
        .balance = {.picture = "newRes/common/balance_bg2.png", .seconds = 3.5f, .ownY = 39},
    };
}

}  // namespace game::baccarat
