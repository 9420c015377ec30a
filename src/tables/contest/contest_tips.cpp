/*
 * Draws the contest table's overlay: what TipLayer offers every such table, plus a spectator's own
 * panel, the side bets' coins and the banners. Everything is placed by screen position, not by
 * seat number, through tables with one point for each of the five places. The panel's figures are
 * plain copies of the model's gold and exp, so whoever changes the model must also call the
 * setters. Passing effects, such as chat bubbles and blinking frames, are created on demand and go
 * away by themselves.
 */
#include "tables/contest/contest_tips.h"

#include "core/model.h"
#include "core/utils.h"
#include "tables/contest/contest_places.h"
#include "tables/kit/effects.h"
#include "tables/kit/table_popups.h"
#include "widgets/avatar.h"
#include "widgets/widgets.h"

namespace game::contest {

using namespace threecard;

namespace {

// Each list is indexed by position: 0 is near the middle, 1 and 2 are on the right, 3 and 4 on the
// left. kBubbles below keeps the same order, and isOnTheRight has to agree with it.
constexpr TipLook kTips{.ready = {{{815, 175}, {1030, 348}, {1106, 596}, {179, 596}, {250, 348}}},
                        .readyScale = 0.5f,
                        .portraits = {{{580, 175}, {1106, 254}, {1106, 479}, {179, 479}, {179, 254}}},
                        .faces = {{{580, 162}, {1106, 254}, {1106, 479}, {179, 479}, {179, 229}}},
                        .cardTypes = {{{640, 262}, {960, 249}, {960, 433}, {320, 433}, {320, 249}}},
                        .winTypePictures = "million_cartype%d.png"};
constexpr Places kBubbles{{{540, 270}, {1060, 325}, {1060, 550}, {215, 550}, {215, 325}}};
constexpr Vec2 kFactorOffset{70, 5};
constexpr Vec2 kCountdownAt{640, 480};
// Far above the side chips' z of 1, so that flying coins do not cover a banner.
constexpr int kBannerZ = 10000000;
constexpr Vec2 kMultiplierTipAt{400, 25};

}  // namespace

RoomMillionTipLayer::RoomMillionTipLayer()
    : TipLayer(kTips),
      sideChips_(add<SideChips>({.z = 1})),
      banners_(add<betting::Banners>({.z = kBannerZ}, betting::Banners::Look{})) {
    // Must come before the setters at the end of this constructor: they write to gold_, expBar_
    // and level_, which are null until the panel is built.
    addOwnPanel();
    multiplierTip_ =
        add<Label>({.at = kMultiplierTipAt}, "获胜玩家所赢金币根据牌型再翻倍结算，豹子5倍，顺金4倍，金花3倍，顺子2倍",
                   TextStyle{.size = 18, .color = ink::kBody});
    multiplierTip_->setVisible(false);
    setMyInfo(model().money);
    setMyExpInfo(model().exp);
}

// The texts are anchored at their left edge, so they grow rightwards from a fixed x, and fitWidth
// bounds the long ones. The filled exp bar is added after its empty background at the same point
// and so covers it.
void RoomMillionTipLayer::addOwnPanel() {
    const XOLModel& me = model();
    const auto from = [](int x, int y) { return Place{.at = {x, y}, .anchor = anchor::kLeft}; };
    ownPanel_ = add<Sprite>({.anchor = anchor::kBottomLeft}, "my_framebg.png");
    ownPanel_->add<Avatar>({.at = {36, 42}}, AvatarOwner{me.uid, me.avatar, me.sex}, Size{60, 60});
    ownPanel_->add<Sprite>({.at = {36, 42}}, "my_frame.png");
    ownPanel_->add<Label>(from(74, 60), Utils::parseName(6, me.name),
                          TextStyle{.size = 20, .color = ink::kBody, .fitWidth = 120});
    ownPanel_->add<Sprite>(from(72, 27), "Room/sicbo_chips_1.png");
    gold_ = ownPanel_->add<Label>(from(106, 27), "", TextStyle{.size = 22, .color = ink::kAmount, .fitWidth = 92});
    recharge_ = addButton(*ownPanel_, {.at = {221, 45}, .name = "buyGold"}, {"buy01.png", "buy02.png"}, {46, 46},
                          table_popups::openRecharge);

    ownPanel_->add<Sprite>(from(35, 82), "newRes/levelGift/jindutiao_1.png");
    expBar_ = ownPanel_->add<Progress>(from(35, 82), "newRes/levelGift/jindutiao_2.png", Progress::Fill::Rightwards);
    auto* badge = ownPanel_->add<Sprite>(from(2, 78), "newRes/levelGift/tip.png");
    level_ = badge->add<Label>({.at = badge->size().center()}, "",
                               TextStyle{.size = 20, .color = {158, 57, 21}, .bold = true, .fitWidth = 26});
}

void RoomMillionTipLayer::setMyInfo(int gold) {
    gold_->setText(Utils::parseNums6(gold));
}

void RoomMillionTipLayer::setMyExpInfo(int exp) {
    // The model gives a fraction and the bar takes a percentage: 0.25 becomes 25.
    expBar_->setPercent(XOLModel::getOtherExpPercent(exp) * 100);
    level_->setText(std::to_string(XOLModel::getLevel(exp)));
}

void RoomMillionTipLayer::setMyInfoVisible(bool visible) {
    ownPanel_->setVisible(visible);
    recharge_->setVisible(visible);
}

void RoomMillionTipLayer::showChat(int position, const std::string& text) {
    const bool right = isOnTheRight(position);
    auto label = make<Label>(Utils::parseName(30, text), TextStyle{.size = 28, .color = ink::kBody});
    // The bubble is 40 wider than its text but never narrower than 82: a text of 30 gives 82, one
    // of 100 gives 140. The width has to be read here, before the label is moved into the bubble.
    const Size size{std::max(82.f, label->width() + 40), 56};
    auto* bubble = add<NineSlice>(
        {.at = kBubbles[position], .anchor = right ? anchor::kRight : anchor::kLeft, .z = effects::kEffectZ},
        right ? "million_message2.png" : "million_message1.png", size);
    // The text sits 4 off centre, away from the edge at which the bubble is anchored.
    bubble->addChild(std::move(label), {.at = size.center() + Vec2{right ? -4 : 4, 0}});
    lingerAndGo(*bubble);
}

// The base class shows the hand's type for winner and loser alike; the multiplier badge is added
// only for a winner with a type from 1 to 4. At position 1 it lands at (960, 249) + (70, 5) =
// (1030, 254).
void RoomMillionTipLayer::showWinPlayerCardType(int cardType, int position, bool won) {
    TipLayer::showWinPlayerCardType(cardType, position, won);
    if (!won || !isMultiplied(cardType)) return;
    popIn(fmt::format("million_cartypetime{}.png", cardType), look_.cardTypes[position] + kFactorOffset);
}

void RoomMillionTipLayer::showGameBeginTime(int seconds) {
    startCountdown(seconds, kCountdownAt, "newRes/MillionRoom/million_bet_bg.png",
                   "newRes/MillionRoom/million_bet_times.png", 90);
}

void RoomMillionTipLayer::showzhongjiangNumber(int chair, int position, int amount) {
    constexpr float kChairScale = 0.7f;
    if (chair < 0 || chair >= kSideChairs) {
        if (position != -1) TipLayer::showzhongjiangNumber(position, amount);
        return;
    }
    // With six chairs the halves are 0 to 2, which get 1, and 3 to 5, which get -1.
    const int align = chair < kSideChairs / 2 ? 1 : -1;  // From the screen's edge on the chair's side.
    XOLModel::showSomeAddNew(GainKind::TurnCard, amount, RoomMillionConfig::getChairPos(chair), kChairScale, align);
}

void RoomMillionTipLayer::showShanShuoBetDes(int position) {
    // One blink takes 0.6 seconds, so three take 1.8, after which the frame removes itself. It
    // starts at opacity 0 so that the first fade-in is seen.
    const Action blink = act::sequence(act::fadeTo(0.3f, 255), act::fadeTo(0.3f, 0));
    add<Sprite>({.at = RoomMillionConfig::getBetBtnPos(position), .opacity = 0},
                position == kOwnPosition ? "bet_frame04.png" : "bet_frame02.png")
        ->run(act::sequence(act::repeat(blink, 3), act::removeSelf()));
}

}  // namespace game::contest
