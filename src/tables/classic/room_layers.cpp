/*
 * Draws the classic table out of the shared threecard layers. Each class hands its base a look,
 * meaning places, sizes and pictures, and adds the parts that this table alone needs. The place
 * tables are indexed by position, with the own seat first. The card, chip and action layers read
 * fiveCardRoom while being constructed, so the model must hold the kind of room before they are
 * made. Room then drives the layers by calls, and parts that come and go, such as the level bar,
 * the five-card type and the clock, sit in handles that are tested before use.
 */
#include "tables/classic/room_layers.h"

#include "core/checked.h"
#include "core/model.h"
#include "core/utils.h"
#include "net/web_agent.h"
#include "tables/kit/corner_buttons.h"
#include "tables/kit/effects.h"
#include "tables/threecard/protocol.h"
#include "widgets/ink.h"

namespace game::classic {

using namespace threecard;

namespace {

// The portrait is centred at x 87 and 100 wide, so it ends at 137; the left-aligned texts start at
// 160, clear of it. The own stake has no ground picture.
constexpr SeatLook kOwnSeat{.size = {316, 146},
                            .frame = "room-my-bg.png",
                            .portraitAt = {87, 73},
                            .portraitSide = 100,
                            .textAnchor = anchor::kLeft,
                            .nameAt = {160, 108},
                            .moneyAt = {160, 70},
                            .textSize = 23,
                            .stakeGround = nullptr,
                            .stakeChip = "room-bet-bg.png",
                            .stakeAt = {160, 32},
                            .stakeSize = 20,
                            .vipBadgeAt = {30, 30},
                            .vipTitleAt = {87, 20}};

// Texts are centred on 67.5, half the width. The stake at y -20 and the title at 199 lie outside
// the frame, which is 194 high.
constexpr SeatLook kOtherSeat{.size = {135, 194},
                              .frame = "room-player-bg.png",
                              .portraitAt = {67.5, 97},
                              .portraitSide = 100,
                              .textAnchor = anchor::kCenter,
                              .nameAt = {67.5, 169},
                              .moneyAt = {67.5, 25},
                              .textSize = 22,
                              .stakeGround = "room_chouma_bg.png",
                              .stakeChip = "room-bet-bg.png",
                              .stakeAt = {0, -20},
                              .stakeSize = 20,
                              .vipBadgeAt = {14, 58},
                              .vipTitleAt = {67.5, 199}};

constexpr Places kFlags{{{640, 275}, {1029, 239}, {1029, 499}, {259, 499}, {259, 239}}};
// A row is the place of the first card and the step to the next. The own cards stand at x 563, 643
// and 723, so the middle one shares its x with ownTypeAt. Five cards from 543 in steps of 50 end
// at 743 and keep the same middle, 643; a change of start or step has to keep that balance.
constexpr CardLook kThreeCards{
    .rows = {{{{563, 310}, 80}, {{946, 239}, 40}, {{946, 499}, 40}, {{260, 499}, 40}, {{260, 239}, 40}}},
    .flags = kFlags,
    .ownTypeAt = {643, 280}};
// Five cards stand closer, to stay clear of the seats and of each other.
constexpr CardLook kFiveCards{
    .cardsPerHand = 5,
    .rows = {{{{543, 310}, 50}, {{914, 239}, 30}, {{914, 499}, 30}, {{252, 499}, 30}, {{252, 239}, 30}}},
    .flags = kFlags,
    .ownTypeAt = {643, 280}};
constexpr Vec2 kFiveCardTypeAt{643, 282};
constexpr Places kForbiddenMarks{{{746, 254}, {931, 209}, {931, 469}, {363, 469}, {363, 209}}};
// The two marks of a side seat stand 40 apart at the same height, for instance 931 and 971, so a
// seat that is both forbidden and doubled shows them side by side.
constexpr Places kDoubleMarks{{{705, 254}, {971, 209}, {971, 469}, {323, 469}, {323, 209}}};
constexpr int kMarkZ = 2;

// The side portraits repeat the places in kClassicSeats and must move with them. The own one is at
// 560 instead of 640, because its portrait sits in the left part of a wide frame.
constexpr TipLook kTips{.ready = {{{640, 290}, {1020, 305}, {1020, 520}, {266, 520}, {266, 305}}},
                        .readyScale = 0.75f,
                        .portraits = {{{560, 182}, {1146, 239}, {1146, 499}, {139, 499}, {139, 239}}},
                        .faces = {{{570, 172}, {1146, 229}, {1146, 489}, {139, 489}, {139, 229}}},
                        .cardTypes = {{{640, 284}, {990, 209}, {990, 469}, {300, 469}, {300, 209}}},
                        .winTypePictures = "card_wintype%d.png"};
// Beside the side seats rather than over their names.
constexpr Places kBubbles{{{640, 285}, {1070, 300}, {1070, 530}, {212, 530}, {212, 300}}};
constexpr Vec2 kClockAt{640, 460};

constexpr CornerSpots kCorners{.switcher = {0, 360},
                               .newYear = {1010, 600},
                               .tasks = {175, 670},
                               .redPackets = {270, 670},
                               .fireworks = {1246, 125},
                               .recharge = {1210, 660},
                               .lottery = {860, 140},
                               .friends = {1100, 675},
                               .share = {40, 590}};

struct PropButton {
    int prop;
    int code;
    const char* word;
    float x;
};

constexpr PropButton kPropButtons[] = {{PropId::Double, ActionCode::DoubleCard, "fanbei", 263},
                                       {PropId::Forbidden, ActionCode::ForbiddenCard, "jinbi", 344},
                                       {PropId::Change, ActionCode::ChangeCard, "huanpai", 426}};
constexpr float kPropsY = 140;

bool isFiveCardRoom() {
    return model().fiveCardRoom == 1;
}

}  // namespace

RoomPlayer::RoomPlayer(int position)
    : SeatWidget(position, position == kOwnPosition ? kOwnSeat : kOtherSeat, position) {
    // An empty chair shows no frame; show and reset switch it from here on.
    frame_->setVisible(false);
}

void RoomPlayer::show(const PlayerModel& player) {
    // The base goes first, because what follows hangs on occupant_: setLevel gives up without it,
    // and addRankBadges uses it unchecked.
    SeatWidget::show(player);
    frame_->setVisible(true);
    isOwnPlace() ? setLevel(player.exp) : addRankBadges(player.uid);
}

void RoomPlayer::reset() {
    SeatWidget::reset();
    frame_->setVisible(false);
}

void RoomPlayer::setLevel(int exp) {
    // Room calls this for whichever seat gained experience, so other seats and an empty own seat
    // are turned away here.
    if (!isOwnPlace() || !occupant_) return;
    // The bar is rebuilt on each call, and the old one has to go first or the two would lie on top
    // of each other.
    if (level_) level_->remove();
    level_ = occupant_->add<Node>({.at = {0, height()}});
    const Place bar{.at = {10, -10}, .anchor = anchor::kLeft};
    level_->add<Sprite>(bar, "newRes/levelGift/jindutiao_1.png");
    // The model gives a fraction and the bar takes a percentage: 0.4 becomes 40.
    level_->add<Progress>(bar, "newRes/levelGift/jindutiao_2.png", Progress::Fill::Rightwards,
                          XOLModel::getOtherExpPercent(exp) * 100);
    level_->add<Sprite>({}, "newRes/levelGift/tip.png");
    level_->add<Label>({}, std::to_string(XOLModel::getLevel(exp)),
                       TextStyle{.size = 20, .color = {158, 57, 21}, .bold = true, .fitWidth = 26});
}

// Looks the player up in the first three places of each list and adds at most one badge per list.
// Second by money and third by wins gives room-money2.png at y 135 and room-win3.png at y 85; a
// list without the player leaves no gap.
void RoomPlayer::addRankBadges(int uid) {
    constexpr int kRanksShown = 3;
    const JsonView lists = web().cachedData(WebTag::XolConfig)["rankList"];
    Vec2 at{130, 135};
    for (const char* list : {"money", "rmb", "win"}) {
        for (int rank = 0; rank < kRanksShown; ++rank) {
            if (lists[fmt::format("rank_{}", list)][rank].asInt() != uid) continue;
            occupant_->add<Sprite>({.at = at}, fmt::format("room-{}{}.png", list, rank + 1));
            at.y -= 50;
            break;
        }
    }
}

RoomCard::RoomCard() : CardLayer(isFiveCardRoom() ? kFiveCards : kThreeCards) {
    for (int position = 0; position < kSeats; ++position) {
        Marks& marks = marks_[position];
        marks.forbidden = add<Sprite>({.at = kForbiddenMarks[position], .z = kMarkZ, .visible = false},
                                      "Room/room_forbidden_flag.png");
        // A child of the forbidden mark, so hiding the mark hides the number too.
        marks.roundsLeft = marks.forbidden->add<Label>({.at = marks.forbidden->size().center() + Vec2{14, 15}}, "",
                                                       TextStyle{.size = 18, .bold = true, .outline = ink::kOutline});
        marks.doubled =
            add<Sprite>({.at = kDoubleMarks[position], .z = kMarkZ, .visible = false}, "Room/room_double_flag.png");
    }
}

void RoomCard::reset() {
    CardLayer::reset();
    hideDouNiuCardType();
    for (int position = 0; position < kSeats; ++position) clearPlace(position);
}

void RoomCard::clearPlace(int position) {
    CardLayer::clearPlace(position);
    marks_[position].forbidden->setVisible(false);
    marks_[position].doubled->setVisible(false);
}

void RoomCard::setJinBiRound(int position, int round) {
    // Counted in 64 bits, so that extreme round numbers cannot overflow. With round 5 and curRound
    // 3 the mark shows 2; once curRound is 5 the result is 0 and the mark goes. The text is then
    // set to 0 or less, but unseen.
    const std::int64_t left = std::int64_t{round} - model().curRound;
    marks_[position].forbidden->setVisible(left >= 1);
    marks_[position].roundsLeft->setText(std::to_string(left));
}

void RoomCard::setFanBeiRound(int position, int factor) {
    // Factors of 0 and 1 both mean that nothing is doubled.
    marks_[position].doubled->setVisible(factor > 1);
}

// Replaces a type still on show. The picture starts at scale 0, so it stays unseen during the
// delay, then swells to 2, holds and settles at 0.85, in all 0.47 seconds after the delay. Type 7
// reads card_type07.png.
void RoomCard::showDouNiuCardType(float delay, int type) {
    hideDouNiuCardType();
    fiveCardType_ =
        add<Sprite>({.at = kFiveCardTypeAt, .scale = 0}, fmt::format("Room/douniu/card_type{:02}.png", type));
    fiveCardType_->run(
        act::sequence(act::delay(delay), act::scaleTo(0.17f, 2), act::delay(0.2f), act::scaleTo(0.1f, 0.85f)));
}

void RoomCard::hideDouNiuCardType() {
    if (fiveCardType_) fiveCardType_->remove();
}

void RoomCard::showOwnType(bool shown) {
    CardLayer::showOwnType(shown);
    // Keeps the five-card type in step with the base's own type, which it stands beside as a
    // separate picture.
    if (fiveCardType_) fiveCardType_->setVisible(shown);
}

RoomChip::RoomChip()
    : ChipLayer({.homes = {{{640, 157}, {1146, 239}, {1146, 499}, {139, 499}, {139, 239}}},
                 .pot = isFiveCardRoom() ? Rect{460, 370, 360, 135} : Rect{460, 385, 360, 120},
                 .scale = 0.8f,
                 .fadeSeconds = 0.2f,
                 .throwSeconds = 0.2f,
                 .winSeconds = 0.5f}) {}

RoomInfo::RoomInfo()
    : InfoBar({.top = 705, .clockAt = {14, 636}, .tipY = 50}),
      awaited_(add<Label>({.at = {640, 92}}, "", TextStyle{.size = 26, .outline = ink::kOutline})) {
    addNotice(1, 0);
}

void RoomInfo::setCurWaitNums(int players) {
    // Zero or less empties the label instead of announcing that nobody is awaited.
    awaited_->setText(players > 0 ? Utils::fillIn(XOLModel::getStr("roomInfo_tips_3"), {std::to_string(players)}) : "");
}

RoomAction::RoomAction(int roomType, Callback<int> onAction)
    : ActionBar(roomType, {.left = 12, .hasSee = !isFiveCardRoom()}, std::move(onAction)) {
    add<CornerButtons>({}, kCorners);
    addAction(ActionCode::Back, {.at = {50, 680}, .name = "back"}, {"jiantou_a.png", "jiantou_b.png"}, {100, 50},
              ButtonSound::Close);
    // With friends open, chat moves from 1060 to 1010 to make room for the friends button at 1100.
    addAction(ActionCode::Chat, {.at = {model().friendOpen != 0 ? 1010 : 1060, 675}, .name = "chat"},
              {"room-chat01.png", "room-chat02.png"}, {80, 70});
    // With a picture, above the own seat where the ready mark takes its place: a bare button on the seat went unseen.
    ready_ = addAction(ActionCode::Ready, {.at = {640, 290}, .visible = false, .name = "ready"},
                       {"room-ready01.png", "room-ready02.png"}, {154, 42});

    // Leaving here keeps props_ empty, so setPropEnabled and disableProps have nothing to act on
    // in a match or without the shortcut.
    if (model().propShortcut != 1 || model().matchEntry != 0) return;
    for (const auto& [prop, code, word, x] : kPropButtons) {
        // A card that is not open gets no button, and the others keep their fixed x, so a gap
        // remains.
        if (model().cardConfig[prop].newOpen != 1) continue;
        props_[prop] = addAction(code, {.at = {x, kPropsY}, .name = word},
                                 {fmt::format("room-{}01.png", word), fmt::format("room-{}02.png", word)}, {46, 54});
    }
    // The buttons start out dead until Room::offerProps finds the player betting.
    disableProps();
}

void RoomAction::setPropEnabled(int prop, bool enabled) {
    if (MyButton** button = lookup(props_, prop)) (*button)->setEnabled(enabled);
}

void RoomAction::disableProps() {
    for (const auto& [prop, button] : props_) button->setEnabled(false);
}

RoomTip::RoomTip() : TipLayer(kTips) {}

void RoomTip::showChat(int position, const std::string& text) {
    // Bubbles on the right are held by their right edge and those on the left by their left, so a
    // long text grows towards the middle of the table.
    const Vec2 side = position == kOwnPosition ? anchor::kCenter
                      : isOnTheRight(position) ? anchor::kRight
                                               : anchor::kLeft;
    auto label = make<Label>(text, TextStyle{.size = 25, .color = ink::kBody});
    // Leaves 14 at each side and 7 above and below: a text of 100 by 30 gets a bubble of 128 by
    // 44. Measured before the label is moved into the bubble, after which it can no longer be
    // read.
    const Size size{label->width() + 28, label->height() + 14};
    auto* bubble = add<NineSlice>({.at = kBubbles[position], .anchor = side, .z = effects::kEffectZ},
                                  "Room/room-tip-chat.png", size);
    bubble->addChild(std::move(label), {.at = size.center()});
    lingerAndGo(*bubble);
}

// Starts one below the given time and drops once a second: 15 shows 14 first, then 13. It stops at
// 00 and stays until hideTime.
void RoomTip::showTime(int seconds) {
    hideTime();
    clock_ = add<Sprite>({.at = kClockAt}, "timeCount.png");
    auto* digits = clock_->add<Label>({.at = clock_->size().center()}, fmt::format("{:02}", seconds - 1),
                                      TextStyle{.size = 22, .bold = true});
    // The timer belongs to the clock that also holds the digits, so removing the clock ends both
    // and the captured pointer is not used afterwards.
    clock_->every(1, "updateTime", [digits, left = seconds - 1]() mutable {
        left = std::max(0, left - 1);
        digits->setText(fmt::format("{:02}", left));
    });
}

void RoomTip::hideTime() {
    if (clock_) clock_->remove();
}

void RoomTip::showGameBeginTime(int seconds) {
    Sprite* panel = startCountdown(seconds, screenCenter(), "newRes/GameBegin/gameBegin_bg.png",
                                   "newRes/GameBegin/timenums.png", 160);
    panel->add<Sprite>({.at = panel->size().center() - Vec2{20, 0}}, "newRes/GameBegin/tips.png");
}

}  // namespace game::classic
