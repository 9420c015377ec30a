// Where everything stands at the Dragon-Tiger table.

#include "tables/dragontiger/dragon_tiger_scene.h"

namespace game::dragon_tiger {
namespace {

using namespace betting;

// Chairs 0 to 2 run down the left side and 3 to 5 down the right, mirrored about x = 640 (150 +
// 1130 = 1280). Chips, seats and faces all take their points from here, so a new order changes all
// three; the gift spots in tablePlan() are written out separately, 10 higher, and have to follow
// by hand.
constexpr std::array<Vec2, kChairs> kChairPoints{
    {{150, 520}, {80, 360}, {150, 200}, {1130, 520}, {1200, 360}, {1130, 200}}};

// The dragon's and the tiger's areas differ only in x and in the nod target, which the dragon's
// call leaves empty. All other points derive from x: at 340 the landing runs from 255 to 435.
BetArea sideArea(float x, OptionalVec2 nodTarget) {
    return {.box = around({x, 360}, {266, 266}),
            .faces = {"bet_11.png", "bet_12.png"},
            .totalAt = {x, 468},
            .stakeAt = {x, 250},
            .landing = {x - 85, 305, 180, 110},
            .payoutLanding = around({x, 360}, {80, 50}),
            .nodTarget = nodTarget};
}

// Narrower than the side areas, from 523 to 523 + 234 = 757, so its middle is x = 640. Its landing
// is narrower too, 560 to 720, but keeps the same lower edge of 305.
BetArea tieArea() {
    return {.box = {523, 227, 234, 224},
            .faces = {"bet_21.png", "bet_22.png"},
            .totalAt = {640, 425},
            .stakeAt = {640, 250},
            .landing = {560, 305, 160, 70},
            .payoutLanding = around({640, 360}, {80, 50}),
            .nodTarget = {638, 460}};
}

// The holders are the chairs in order and then one more point, so that its index is kChairs. It
// lies 10 above the crowd's spot in chairs().
ChipStyle chips() {
    std::vector holders(kChairPoints.begin(), kChairPoints.end());
    holders.emplace_back(370, 640);
    return {.holders = holders,
            .bankerPoint = {640, 620},
            .throwSeconds = 0.3f,
            .flightSeconds = 0.3f,
            .crowdWait = 2,
            .softEase = 1,
            .returnEase = 1,
            .payoutEase = 1.5f,
            .crowdEase = 2};
}

// Positions count from the corner of the 118 by 118 seat, whose middle is 59, 59; name and money
// have negative heights and so hang below it. Both sides share one look, so a change shows on
// both.
Chairs::Look chairs() {
    const ChairLook chair{
        .empty = {{"sit.png", {59, 59}}},
        .occupant = {.avatar = around({59, 59}, {98, 98}),
                     .stencil = "avator_a.png",
                     .ornaments = {{"avatorframe_a.png", {59, 59}}, {"dragonname_bg.png", {59, -12}}},
                     .vipBadge = {22, 96},
                     .vipTitle = {59, 22},
                     .name = {.at = {59, -2}, .style = {.size = 18, .bold = true}},
                     .money = {.at = {59, -23}, .style = {.size = 16, .color = {255, 198, 0}, .bold = true}}}};
    return {.points = {kChairPoints.begin(), kChairPoints.end()},
            .size = {118, 118},
            .left = chair,
            .right = chair,
            .crowdAt = {370, 630}};
}

// Money and diamonds share one style and start at x = 150. The width limit of 102 ends them at
// 252, however long the number.
OwnPanel::Look ownPanel() {
    constexpr TextStyle kAmount{.size = 21, .color = kGoldInk, .fitWidth = 102};
    return {.origin = {108, 12},
            .player = {.avatar = around({63, 40}, {84, 84}),
                       .stencil = "avator_a.png",
                       .ornaments = {{"player_bg.png", {136, 39}, -1, false, {252, 96}},
                                     {"dice_jinbi.png", {132, 35}},
                                     {"dice_rmb.png", {132, 8}}},
                       .name = {{120, 65}, anchor::kLeft, {.size = 24, .fitWidth = 134}},
                       .nameLimit = 6,
                       .money = {{150, 35}, anchor::kLeft, kAmount}},
            .diamonds = TextSpot{{150, 8}, anchor::kLeft, kAmount},
            .levelAt = {0, 75},
            .experienceAt = {30, 86}};
}

// Name and money stand 10 above and 11 below the middle of their plate, -45, as they do on the
// chairs, whose plate is at -12. Whoever moves the plate has to move both.
BankerPanel::Look bankerPanel() {
    constexpr TextStyle kText{.size = 19, .fitWidth = 110};
    return {.origin = {640, 570},
            .player = {.avatar = around({0, 40}, {100, 100}),
                       .stencil = "avator_a.png",
                       .ornaments = {{"bankeravatorframe.png", {0, 40}},
                                     {"Throughfiel_zhuang.png", {-70, 40}},
                                     {"dragonname_bg.png", {0, -45}}},
                       .vipBadge = {65, 40},
                       .name = {.at = {0, -35}, .style = kText},
                       .nameLimit = 5,
                       .money = {.at = {0, -56}, .style = kText}},
            .house = {{"dragontiger_banker.png", {0, 45}}}};
}

}  // namespace

// The areas are listed as dragon, tie, tiger, the order in which capacities() reads its totals and
// the scene its name pictures; that order must not change alone. The strip button lies at 380,
// 570, where RoomDragonTigerScene puts the strip of recent results, so the two have to move
// together.
TablePlan tablePlan(int roomType) {
    return {
        .roomType = roomType,
        .areas = {sideArea(340, {}), tieArea(), sideArea(940, {934, 460})},
        .tieArea = kTie,
        .returnedOnTie = {kDragon, kTiger},
        .keepsChairGold = true,
        .numbers = {.stakePlate = "betbg_2.png"},
        .chips = chips(),
        .selector = ChipSelector::Look{.first = {510, 45}},
        .timing = {.settlement = 4, .balance = 8, .ownResult = 0.5f, .countdownLead = 0},
        .makeCountdown =
            [] {
                // Built inside a function, so the plan holds no node and each call gives a fresh
                // countdown.
                return make<BarCountdown>(Vec2{640, 150});
            },
        .banners = {.opened = {"ttz_ts_01.png", "Sound/DragonTiger/start_bet.mp3"},
                    .closed = {"ttz_ts_02.png", "Sound/DragonTiger/kpTip.mp3"}},
        .keptRounds = 38,
        .chairs = chairs(),
        .ownPanel = ownPanel(),
        .bankerPanel = bankerPanel(),
        .magicNamesSeat = false,
        .giftSpots = {.chairs = {{{150, 530}, {80, 370}, {150, 210}, {1130, 530}, {1200, 370}, {1130, 210}}},
                      .crowd = {370, 650},
                      .banker = {640, 620},
                      .own = {180, 50}},
        .faceSpots = {.chairs = kChairPoints, .crowd = {380, 640}, .banker = {640, 580}, .own = {160, 40}},
        .bubbles = {},
        .gifts = {.bottleShift = 10},
        .buttons = {menuButton({50, 685}),
                    historyButton({1235, 40}),
                    stripButton({380, 570}, {248, 46}),
                    repeatButton({1100, 40}),
                    chatButton({48, 40}),
                    buyButton({392, 50}, 0.7f),
                    {TableAction::Queue, "queue", {"up_a.png", "up_b.png"}, {927, 630}, {135, 50}}},
        .corners = {.switcherButton = {270, 680},
                    .newYear = {800, 580},
                    .redPackets = {1100, 680},
                    .fireworks = {1236, 230},
                    .recharge = {1225, 680},
                    .lottery = {1235, 120},
                    .friends = {180, 680},
                    .share = {50, 600},
                    .rechargeScale = 0.8f},
        .hornBar = {.at = {640, 720}, .anchor = anchor::kTop, .z = 100},
        .queue = {.picture = "newRes/dragontiger/list_bg.png",
                  .at = {920, 450},
                  .divider = "newRes/dragontiger/list_line.png",
                  .moneyX = 268},
        .balance = {"newRes/common/game_endbg.png"},
        .rulesPicture = "newRes/dragontiger/dragontiger_help.png",
        .rulesInMenu = true,
    };
}

}  // namespace game::dragon_tiger
