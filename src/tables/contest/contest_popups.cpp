/*
 * Shows the contest's popups: the balance sheet of a hand, the map of recent rounds and the help
 * picture. They share a base that slides the panel in from above and closes it on a touch. Static
 * functions open them under fixed tags, so callers need not keep a pointer to close one. The
 * balance sheet opens with blank columns, which addItem replaces one at a time, and it closes
 * after 6 seconds. The round map likewise opens empty and is filled by setLuzi.
 */
#include "tables/contest/contest_popups.h"

#include "core/checked.h"
#include "core/utils.h"
#include "protocol/fields.h"
#include "tables/contest/contest_tips.h"
#include "widgets/avatar.h"

namespace game::contest {

namespace field = protocol::field;

using namespace threecard;

namespace {

constexpr int kBalanceTag = 333;
constexpr int kRoadMapTag = 334;
constexpr int kHelpTag = 313335;

constexpr float kBalanceSeconds = 6;
constexpr float kFirstColumnX = 108;
constexpr float kColumnStep = 172;
// A column's tag is this plus its position, 100 to 104. addItem finds the blank column by it.
constexpr int kFirstColumnTag = 100;

constexpr int kRoundsShown = 10;
constexpr Vec2 kFirstMark{179, 385};
constexpr Vec2 kMarkStep{86, -82};
// The index is the result number in the history: 0, 1 and 2 in this order. Moving an entry would
// change what past rounds show.
constexpr std::array kMarks{"million_win.png", "million_flod.png", "million_lose.png"};

std::string balancePicture(std::string_view name) {
    return fmt::format("newRes/MillionRoom/balance/{}.png", name);
}

// Position 4 gives 108 + 172 * 4 = 796.
float columnX(int position) {
    return kFirstColumnX + kColumnStep * static_cast<float>(position);
}

}  // namespace

ContestNotice::ContestNotice(const PopupStyle& style, std::string_view picture, Vec2 at) : Popup(style) {
    addPanel(picture, {.at = at});
}

// Must follow addPanel, whose position is taken as the resting place. The panel is lifted before
// animateIn is called, so the position read for the way out is the raised one, and the panel
// leaves the way it came.
void ContestNotice::dropIn(float height, float inSeconds, float outSeconds) {
    const Vec2 shown = panel()->position();
    panel()->setY(shown.y + height);
    animateIn(act::moveTo(inSeconds, shown), act::moveTo(outSeconds, panel()->position()));
}

// A touch during the slide is taken but does not close the popup, unless closesWhileMoving_ is
// set. Returning true claims the touch.
bool ContestNotice::onTouchBegan(const Touch& touch) {
    if (!Popup::onTouchBegan(touch)) return false;
    if (!isMoving() || closesWhileMoving_) close();
    return true;
}

void ContestNotice::onBack() {
    closesWhileMoving_ ? close() : Popup::onBack();
}

RoomMillionBalance::RoomMillionBalance(bool again)
    : ContestNotice({.depth = 120, .dim = 100}, balancePicture("balance_bg"), screenCenter()) {
    pictures::addSheet("Room/balance/balance");
    panel()->add<Sprite>({.at = {panel()->width() / 2, panel()->height() - 40}},
                         again ? "gameover2_titl2.png" : "gameover1_title.png");
    // Positions without a result keep this blank column.
    for (int position = 0; position < kSeats; ++position) {
        panel()->add<Sprite>({.at = {columnX(position), 225}, .tag = kFirstColumnTag + position},
                             balancePicture("balance-null"));
    }
    dropIn(720, 0.3f, 0.17f);
    // The timer looks the popup up by its tag and holds no pointer to it.
    after(kBalanceSeconds, [] { stopRoomBalance(); });
}

// An open sheet is removed first, so there is one under the tag and its columns don't mix with the
// new ones.
RoomMillionBalance* RoomMillionBalance::startRoomBalance(bool again) {
    removeScene();
    return startPopup<RoomMillionBalance>({.tag = kBalanceTag}, again);
}

void RoomMillionBalance::stopRoomBalance() {
    stopPopup<RoomMillionBalance>(kBalanceTag);
}

// The result tells whether a sheet was open; showBalanceAgain uses it to choose between closing
// and opening.
bool RoomMillionBalance::removeScene() {
    auto* open = findPopup<RoomMillionBalance>(kBalanceTag);
    if (open) open->dismiss();
    return open != nullptr;
}

// Fills the column of one position. The new node takes over the tag of the one it replaces, so a
// second call for the same position replaces the first instead of lying over it. Pictures at the
// same height overlap, and later ones cover earlier ones.
void RoomMillionBalance::addItem(int position, const PlayerModel& player, JsonView result, int amount) {
    const bool won = result[field::kWin].asInt() == 1;
    const int type = result[field::kCardType].asInt();
    const TextStyle style{.size = 26, .color = won ? Color{255, 255, 0} : Color{255, 255, 200}, .fitWidth = 146};
    panel()->removeChild(kFirstColumnTag + position);
    auto* column = panel()->add<Node>({.at = {columnX(position), 0}, .tag = kFirstColumnTag + position});
    const auto put = [column](float y, std::string_view name) {
        column->add<Sprite>({.at = {0, y}}, balancePicture(name));
    };

    put(225, won ? "balance-w" : "balance-l");
    column->add<Avatar>({.at = {0, 350}}, AvatarOwner{player.uid, player.avatar, player.sex}, Size{100, 100});
    // Added after the avatar, so that it lies over it.
    put(350, "avator_balance");
    column->add<Label>({.at = {0, 274}}, Utils::parseName(6, result[field::kName].asString()), style);
    put(225, won ? "balance-winner" : "balance-loser");

    // A first card of 0 marks a hand that isn't shown; picture 0 then stands for each of the three
    // cards.
    const bool shown = result[field::kHoles][0].asInt() != 0;
    for (int index = 0; index < 3; ++index) {
        // The index runs from 0 to 2, which puts the cards at x -38, 0 and 38 around the column's
        // middle.
        column->add<Sprite>({.at = {38 * (index - 1), 150}, .scale = 0.75f},
                            cardPicture(shown ? result[field::kHoles][index].asInt() : 0));
    }
    if (type > 0) put(114, fmt::format("cardtype1_{}", type));
    if (won && isMultiplied(type)) {
        column->add<Sprite>({.at = {55, 114}, .scale = 0.75f}, fmt::format("million_cartypetime{}.png", type));
    }
    put(66, "bet_bg");
    // The sign follows kWin, not the amount.
    column->add<Label>({.at = {0, 66}}, (won ? "+" : "-") + Utils::parseNums6(amount), style);
}

RoomMillonLuziPlan::RoomMillonLuziPlan()
    : ContestNotice({.depth = 119, .dim = 100}, "Common/Setting/setting_bg.png", screenCenter()) {
    panel()->add<Sprite>({.at = {panel()->width() / 2, panel()->height() - 300}}, "Room/million/million_historybg.png");
    // The marks have a node of their own, so setLuzi can clear them and leave the background in
    // place.
    grid_ = panel()->add<Node>({.name = "roadMap"});
    dropIn(640, 0.3f, 0.17f);
    closesWhileMoving_ = true;
}

RoomMillonLuziPlan* RoomMillonLuziPlan::startRoomMillionLuziPlan() {
    return startPopup<RoomMillonLuziPlan>({.z = kPopupZ, .tag = kRoadMapTag});
}

void RoomMillonLuziPlan::stopRoomMillionLuziPlan() {
    stopPopup<RoomMillonLuziPlan>(kRoadMapTag);
}

// Draws one column per round, oldest on the left, and one row per seat going down. With 13 rounds
// the first shown is 3; the last lands in column 9, at x 179 + 86 * 9 = 953. Old marks are cleared
// first, so the call can be repeated. An empty history leaves the grid bare.
void RoomMillonLuziPlan::setLuzi(JsonView history) {
    grid_->removeChildren();
    const int first = std::max(0, history.size() - kRoundsShown);
    for (int round = first; round < history.size(); ++round) {
        // A round with fewer entries leaves its lower rows blank, and entries beyond the seats are
        // ignored.
        for (int seat = 0; seat < std::min(history[round].size(), kSeats); ++seat) {
            // A number without a mark gives null here and is drawn as million_null.png.
            const auto* mark = lookup(kMarks, history[round][seat].asInt());
            const Vec2 offset{kMarkStep.x * static_cast<float>(round - first), kMarkStep.y * static_cast<float>(seat)};
            grid_->add<Sprite>({.at = kFirstMark + offset}, mark ? *mark : "million_null.png");
        }
    }
}

RoomMillionHelp::RoomMillionHelp()
    : ContestNotice({.depth = 50, .dim = 50}, "newRes/MillionRoom/million_help.png", screenCenter() + Vec2{0, 15}) {
    // Lifted by its own height, so the distance follows the picture's size.
    dropIn(panel()->height(), 0.2f, 0.2f);
}

void RoomMillionHelp::startGameHelp() {
    startPopup<RoomMillionHelp>({.tag = kHelpTag});
}

}  // namespace game::contest
