/*
 * Draws one place at the table and runs its countdown. All that belongs to the player hangs on
 * `occupant_`, which `show` builds afresh and `reset` removes, while the frame and the ring last
 * as long as the widget. The countdown has two parts: an action that fills the ring, and at the
 * player's own place a tick each second for the sounds. `stopTimer` ends both and is called before
 * a new start, on reset and when the widget leaves the screen.
 */
#include "tables/threecard/seat_widget.h"

#include <utility>

#include "core/bridge.h"
#include "core/model.h"
#include "core/sound.h"
#include "core/utils.h"
#include "engine/services/audio.h"
#include "tables/threecard/turn_rules.h"
#include "widgets/avatar.h"
#include "widgets/ink.h"

namespace game::threecard {
namespace {

constexpr int kRingZ = 1000;
// At this many seconds the ticking gives way to the looped warning.
constexpr int kHurrySeconds = 5;
constexpr float kStakeIndent = 34;
constexpr float kTextMargin = 8;

}  // namespace

SeatWidget::SeatWidget(int position, const SeatLook& look, int imageSlot)
    : position_(position), look_(look), imageSlot_(imageSlot) {
    setSize(look.size);
    setAnchor(anchor::kCenter);
    // Belongs to the widget and not to the occupant, so an empty place can still be tapped.
    frame_ = addButton(*this, {.at = size().center(), .z = -1}, {look.frame}, size(), {});
    ring_ = add<Progress>({.at = size().center(), .z = kRingZ},
                          isOwnPlace() ? "Room/room-my-border.png" : "Room/room-player-border.png",
                          Progress::Fill::Clockwise);
    // Two units wider than the seat on each side.
    ring_->stretchTo({width() + 4, height() + 4});
}

bool SeatWidget::isOwnPlace() const {
    return position_ == kOwnPosition;
}

void SeatWidget::show(const PlayerModel& player) {
    // Named with its class so that an override of `reset` in a derived seat doesn't run here.
    SeatWidget::reset();
    uid_ = player.uid;
    occupant_ = add<Node>({.z = 1});

    const Size portrait{look_.portraitSide, look_.portraitSide};
    occupant_->add<Avatar>({.at = look_.portraitAt}, AvatarOwner{player.uid, player.avatar, player.sex}, portrait)
        ->fetch(imageSlot_);

    // At the own place the text starts at `nameAt` and runs to the right margin; elsewhere it has
    // the whole width less two margins. With a width of 200 and a name at x 90, that is 102
    // against 184.
    const float room = width() - kTextMargin - (isOwnPlace() ? look_.nameAt.x : kTextMargin);
    TextStyle style{.size = look_.textSize, .color = ink::kBody, .bold = true, .fitWidth = room};
    occupant_->add<Label>({.at = look_.nameAt, .anchor = look_.textAnchor}, Utils::parseName(6, player.name), style);
    style.color = ink::kTitle;
    money_ = occupant_->add<Label>({.at = look_.moneyAt, .anchor = look_.textAnchor}, "", style);
    addStake();
    addVip(player.vlevelNew);

    // The labels were made empty above and get their figures here, so these two lines must follow
    // `addStake`.
    setMoney(purseOf(player, model().matchEntry == 1));
    setBet(player.bet);
}

void SeatWidget::addStake() {
    const Place start{.at = look_.stakeAt, .anchor = anchor::kLeft};
    if (look_.stakeGround) occupant_->add<Sprite>(start, look_.stakeGround);
    occupant_->add<Sprite>(start, look_.stakeChip);
    const Vec2 at = look_.stakeAt + Vec2{kStakeIndent, 0};
    // Starts 34 to the right of the chip and ends 8 short of the edge: with a width of 200 and a
    // stake at x 20, the text may take 138.
    stake_ = occupant_->add<Label>(
        {.at = at, .anchor = anchor::kLeft}, "",
        TextStyle{.size = look_.stakeSize, .color = ink::kYellow, .fitWidth = width() - at.x - kTextMargin});
}

void SeatWidget::addVip(int level) {
    const std::string title = fmt::format("viptitle_{}.png", level);
    // A level without a title picture shows no badge either. Level 0 can have a title but never a
    // badge.
    if (!pictures::exists(title)) return;
    occupant_->add<Sprite>({.at = look_.vipTitleAt}, title);
    if (level >= 1) occupant_->add<Sprite>({.at = look_.vipBadgeAt}, fmt::format("newvip{}.png", level));
}

void SeatWidget::reset() {
    // The ring and the all-in effect aren't children of the occupant, so removing it wouldn't end
    // them.
    stopTimer();
    stopAllInEffect();
    if (occupant_) occupant_->remove();
}

void SeatWidget::setMoney(int money) {
    // An empty place has no label, and the figure is then dropped.
    if (money_) money_->setText(Utils::parseNums6(money));
}

void SeatWidget::setBet(int bet) {
    if (stake_) stake_->setText(Utils::parseNums(bet));
}

void SeatWidget::startTimer(int seconds) {
    stopTimer();
    // The ring takes a second less than it is given: 20 fills in 19. Zero and negative values
    // count as 1 and fill it at once.
    countdown_ = std::max(seconds, 1) - 1;
    ring_->run(act::sequence(act::progressTo(static_cast<float>(countdown_), 100), act::call([this] {
                                 onTimeout_();
                                 stopTimer();
                             })));
    if (isOwnPlace()) every(1, &SeatWidget::timerUpdate);
}

// From 19 it ticks 14 times. The tick that reaches 5 also starts the warning, and the next run
// cancels the timer. A countdown that begins at 5 or less gets neither sound.
void SeatWidget::timerUpdate() {
    if (countdown_ <= kHurrySeconds) return cancel(&SeatWidget::timerUpdate);
    sound().playEffect("Sound/sound_miaozhen.mp3");
    if (--countdown_ > kHurrySeconds) return;
    // A spectator sees somebody else at the own place, and that turn must not shake the phone.
    if (model().vibrateOn == 1 && uid_ == model().uid) setVibrate();
    hurrySound_ = sound().playEffect("Sound/sound_tishichupai.mp3", true);
}

void SeatWidget::stopTimer() {
    ring_->stopActions();
    ring_->setPercent(0);
    cancel(&SeatWidget::timerUpdate);
    // The warning loops until it is stopped by its id. Clearing the id at the same time makes a
    // second stop harmless.
    if (hurrySound_ != 0) audio().stopEffect(std::exchange(hurrySound_, 0));
}

void SeatWidget::showWinEffect() {
    auto* glow = add<Sprite>({.at = size().center(), .scale = look_.winScale});
    glow->run(act::forever(Utils::getAnimate(isOwnPlace() ? "game_win2_%d.png" : "game_win1_%d.png", 1, 10, 0.2f)));
    // The animation above never ends by itself; this sequence takes the sprite away with it.
    glow->run(act::sequence(act::delay(1.5f), act::removeSelf()));
}

void SeatWidget::showPlayerAllIn() {
    // A second all-in would otherwise leave the first effect running with nothing to remove it by.
    stopAllInEffect();
    allIn_ = add<Sprite>({.at = size().center(), .z = kRingZ, .scale = look_.allInScale});
    const char* frames = isOwnPlace() ? "TX_wanjiaquanya1_%02d.png" : "TX_wanjiaquanya2_%02d.png";
    allIn_->run(act::forever(Utils::getAnimate(frames, 1, 10, 0.1f)));
}

void SeatWidget::stopAllInEffect() {
    if (allIn_) allIn_->remove();
}

}  // namespace game::threecard
