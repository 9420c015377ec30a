// Where everything stands at the animal wheel.

#include "tables/animals/animals_countdown.h"
#include "tables/animals/animals_scene.h"
#include "tables/animals/board_spots.h"

namespace game::animals {
namespace {

using namespace betting;

// Left column from top to bottom, then the right one, mirrored about x = 640. Chips, gifts and
// faces use the same points by chair index, so the order must match the seats.
constexpr std::array<Vec2, kChairs> kChairPoints{
    {{70, 530}, {70, 365}, {70, 200}, {1210, 530}, {1210, 365}, {1210, 200}}};
constexpr Vec2 kCrowdAt{180, 680};
// Also the banker's spot for gifts and faces, so moving it moves all three.
constexpr Vec2 kBankerChips{302, 523};
constexpr const char* kHouseName = "飞禽走兽";

// area() reads kAreaSpots for each id below kAreas without a check of its own, so a mismatch has
// to stop the build.
static_assert(kAreaSpots.size() == kAreas);

// Derives a whole betting area from the centre and width of its spot: the total sits 42 above the
// centre, the stake 17 below it, and chips land around it.
BetArea area(int id) {
    const AreaSpot spot = kAreaSpots[id];
    const Vec2 at{spot.x, spot.y};
    // The limits are exclusive: a width of 160 takes frame 3, 150 takes frame 2, and 120 takes
    // frame 1.
    const int frame = spot.width > 150 ? 3 : spot.width > 120 ? 2 : 1;
    // The landing zones go by id and not by width. Reordering or resizing the spots changes the
    // frames by itself, but these two lines have to be adapted by hand.
    const float spread = id == 2 ? 164 : id == 1 || id == 3 ? 114 : 80;
    const Size payout = id <= 2 ? Size{80, 50} : Size{40, 40};
    return {.box = around(at, {spot.width, kAreaHeight}),
            .faces = {fmt::format("betframe_{}_a.png", frame), fmt::format("betframe_{}_b.png", frame)},
            .totalAt = at + Vec2{0, 42},
            .stakeAt = at - Vec2{0, 17},
            .landing = around(at + Vec2{0, 1.5f}, {spread, 33}),
            .payoutLanding = around(at, payout),
            .nodTarget = at};
}

BetAreas areas() {
    BetAreas all;
    // Areas are appended in order of id, so that the index in the list is the id. The line for
    // area 5 below depends on this.
    for (int id = 0; id < kAreas; ++id) all.push_back(area(id));
    all[5].tapSound = ButtonSound::Close;
    return all;
}

ChipStyle chips() {
    // The chairs come first and the crowd is appended, which makes the crowd's index equal to the
    // number of chairs.
    std::vector holders(kChairPoints.begin(), kChairPoints.end());
    holders.push_back(kCrowdAt);
    return {.holders = holders, .bankerPoint = kBankerChips, .scale = 0.3f};
}

// Both sides share one look and differ in the shift of the result alone: plan values of 15 on the
// left and -25 on the right point towards the board.
ChairLook chair(float resultShift) {
    // Half of the chair width of 124 set in tablePlan(), which centres the parts. A change to one
    // needs a change to the other.
    constexpr float x = 62;
    return {.empty = {{"chairframe.png", {x, 76}}, {"chair.png", {x, 76}}},
            .occupant = {.avatar = around({x, 76}, {92, 92}),
                         .stencil = "dice_playerAvator.png",
                         // The plate overlaps the avatar's foot, so that a chair keeps clear of the name beneath it.
                         .ornaments = {{"chairframe.png", {x, 76}, 0}, {"table_player.png", {x, 16}}},
                         .vipRingScale = 1,
                         .vipBadge = {90, 50},
                         // The festival's firecrackers hang behind the lowest chairs' names.
                         .name = {.at = {x, 140},
                                  .style = {.size = 18, .bold = true, .outline = ink::kOutline, .fitWidth = 120}},
                         .money = {.at = {x, 16}, .style = {.size = 16, .color = {255, 198, 0}, .bold = true}}},
            .resultShift = resultShift};
}

OwnPanel::Look ownPanel() {
    constexpr TextStyle kAmount{.size = 20, .color = kGoldInk, .fitWidth = 90};
    // Spots are relative to the origin, so the name at {80, 62} ends up at {212, 73} on the
    // screen.
    return {.origin = {132, 11},
            .player = {.avatar = around({30, 35}, {72, 72}),
                       .stencil = "dice_smallPlayerAvator.png",
                       .ornaments = {{"dice_jinbi.png", {90, 30}}, {"dice_rmb.png", {90, 3}}},
                       .vipRingScale = 0.8f,
                       .name = {{80, 62}, anchor::kLeft, {.size = 23, .fitWidth = 120}},
                       .nameLimit = 5,
                       .money = {{109, 30}, anchor::kLeft, kAmount}},
            .diamonds = TextSpot{{109, 3}, anchor::kLeft, kAmount},
            .levelAt = {0, 90},
            .experienceAt = {30, 84}};
}

/// Texts alone: a player banker's name and gold, or the house's.
BankerPanel::Look bankerPanel() {
    constexpr TextStyle kText{.size = 22, .fitWidth = 104};
    // The house's gold is a fixed text, one billion, and does not follow any balance. Its two
    // lines lie within 2 of a player banker's, so the panel hardly shifts when the bank changes
    // hands.
    return {.origin = {240, 490},
            .player = {.name = {{90, 43}, anchor::kLeft, kText},
                       .nameLimit = 5,
                       .money = {{90, 20}, anchor::kCenter, {.size = 22, .color = kGoldInk, .fitWidth = 104}}},
            .houseTexts = {{kHouseName, {{88, 43}, anchor::kLeft, kText}},
                           {"10.00亿", {{88, 19}, anchor::kCenter, {.size = 22, .color = {255, 198, 0}}}}},
            .tappable = false};
}

}  // namespace

// Picks the chip that is selected at the start from the player's gold. The upper limits are
// inclusive: 100,000 gold gives the 10,000 chip, 100,001 gives the 100,000 chip, and anything
// above 20,000,000 gives the 5,000,000 chip.
int startingChip(int gold) {
    constexpr std::array<std::pair<int, int>, 4> kBands{
        {{100'000, 10'000}, {1'000'000, 100'000}, {5'000'000, 500'000}, {20'000'000, 1'000'000}}};
    // The first band that fits wins, so the bands must stay sorted by rising gold. The lowest one
    // also catches zero and amounts below the table's least gold.
    for (const auto& [mostGold, chip] : kBands) {
        if (gold <= mostGold) return chip;
    }
    return 5'000'000;
}

TablePlan tablePlan(int roomType) {
    // Read once while the plan is built. A festival that starts later does not move the red
    // packets of a table already open.
    const bool festival = model().redPacketOpen != 0;
    // Chair, crowd and banker points are handed to chips, gifts and faces alike, so that these
    // meet at the same places; just the own spot differs between gifts (y = 50) and faces (y =
    // 42). The selector takes startingChip() for its automatic choice, with followsGold off. The
    // jackpot button carries an action of this table's own, which the scene handles before the
    // shared code sees it. Red packets stand in the top row during the festival and near the lower
    // right corner otherwise.
    return {
        .roomType = roomType,
        .connection = connection_rules::kQuickTable,
        .sheets = {"newRes/DiceRoom/diceRoom", "newRes/AnimalsRoom/animals"},
        .seats = &TableValues::animalsSeats,
        .areas = areas(),
        .leastGold = 10'000,
        .crowdNodsAtOwnBet = true,
        .totalsAtStop = true,
        .chips = chips(),
        .selector = ChipSelector::Look{.first = {420, 50}, .automatic = startingChip, .followsGold = false},
        .timing = {.settlement = 0.5f, .balance = 6, .ownResult = 1.5f},
        .makeCountdown = [] { return make<AnimalsCountdown>(); },
        .banners = {.opened = {"ttz_ts_01.png", "Sound/AnimalsAudio/animal_startgame.mp3"},
                    .closed = {"ttz_ts_02.png", "Sound/AnimalsAudio/animal_stopgame.mp3"}},
        .historyKey = "win_animal",
        .chairs = {.points = {kChairPoints.begin(), kChairPoints.end()},
                   .size = {124, 152},
                   .left = chair(15),
                   .right = chair(-25),
                   .crowdAt = kCrowdAt},
        .ownPanel = ownPanel(),
        .bankerPanel = bankerPanel(),
        .giftSpots = {.chairs = kChairPoints, .crowd = kCrowdAt, .banker = kBankerChips, .own = {160, 50}},
        .faceSpots = {.chairs = kChairPoints, .crowd = kCrowdAt, .banker = kBankerChips, .own = {160, 42}},
        .bubbles = {.z = 133333},
        .buttons = {{TableAction::Menu, "menu", {"pulldown.png"}, {70, 680}, {90, 80}},
                    {TableAction::Chat, "chat", {"chatbet_a.png", "chatbet_b.png"}, {55, 45}, {86, 86}},
                    {TableAction::Queue, "queue", {"upbanker_a.png", "upbanker_b.png"}, {370, 470}, {144, 48}},
                    {kJackpotAction, "jackpot", {"animals_jackpot.png"}, {705, 470}, {226, 51}},
                    stripButton({750, 530}, {545, 55}),
                    {TableAction::Repeat,
                     "repeat",
                     {"againbet_a.png", "againbet_b.png", "againbet_c.png"},
                     {1120, 50},
                     {90, 90}}},
        .corners = {.switcherButton = {375, 682},
                    .newYear = {1010, 680},
                    .redPackets = festival ? Vec2{1100, 680} : Vec2{1230, 130},
                    .recharge = {1225, 682},
                    .lottery = {1222, 47},
                    .friends = {280, 685},
                    .rechargeScale = 0.75f},
        .hornBar = {.at = {640, 685}, .z = 100, .scale = 0.6f},
        .hidesHornBarInDeal = false,
        .balance = {.picture = "newRes/common/balance_bg1.png",
                    .seconds = 3.5f,
                    .bankerY = 315,
                    .ownY = 99,
                    .houseName = kHouseName},
        .rulesPicture = "newRes/AnimalsRoom/gamehelp.png",
        .rulesInMenu = true,
    };
}

}  // namespace game::animals
