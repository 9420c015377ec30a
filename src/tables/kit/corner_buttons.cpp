/*
 * Fills a layer with a table's shortcut buttons. The constructor goes through the spots once, and
 * a button is made only where its spot is set and, for some, where the model's switch for the
 * feature allows it. The members for the lottery, red packet and friends buttons stay null when
 * those are left out, which is why the later calls to show or move them test first. The lottery
 * and friends buttons then poll shared state on timers, while presses lead to popups or to the
 * game switcher.
 */
#include "tables/kit/corner_buttons.h"

#include "core/model.h"
#include "core/screens.h"
#include "core/sound.h"
#include "core/utils.h"
#include "tables/kit/table_popups.h"
#include "widgets/ink.h"
#include "widgets/reward_show.h"

namespace game {
namespace {

// The friends button's resting scale, used when it is made and again when its pulse is stopped.
constexpr float kFriendsScale = 0.8f;
constexpr const char* kScreenshot = "myCutScreen.jpg";

// The sprite belongs to `parent` and runs for as long as it does. One turn lasts `last` times
// `frameSeconds`: 11 frames of 0.15 s take 1.65 s.
void addLoop(Node& parent, const Place& where, const char* pattern, int last, float frameSeconds) {
    parent.add<Sprite>(where)->run(act::forever(Utils::getAnimate(pattern, 1, last, frameSeconds)));
}

}  // namespace

CornerButtons::CornerButtons(const CornerSpots& spots) {
    const XOLModel& config = model();
    if (spots.switcher) {
        addButton(*this, {.at = spots.switcher, .anchor = anchor::kLeft, .name = "switcher"}, {"shousuojian1.png"},
                  {57, 221}, screens::openGameSwitcher, ButtonSound::Close);
    }
    if (spots.switcherButton) {
        // Has the same name as the button at the edge, so a search for "switcher" finds whichever
        // of the two a table uses.
        addButton(*this, {.at = spots.switcherButton, .name = "switcher"}, {"switch_game.png"}, {},
                  screens::openGameSwitcher);
    }
    if (spots.newYear && config.redPacketShow != 0) addNewYear(*spots.newYear);
    if (spots.tasks) addTasks(*spots.tasks);
    if (spots.redPackets && config.hongbaoOpen != 0) {
        redPackets_ = addButton(*this, {.at = spots.redPackets, .name = "redPackets"}, {"redpacket_btn.png"}, {90, 90},
                                table_popups::openRedPackets);
    }
    if (spots.fireworks && config.redPacketOpen != 0) addFireworks(*spots.fireworks);
    if (spots.recharge) addRecharge(*spots.recharge, spots.rechargeScale);
    // Stricter than the tests against 0 above: `lotteryOpen` must be exactly 1, and `matchEntry`
    // must be 0 as well.
    if (spots.lottery && config.matchEntry == 0 && config.lotteryOpen == 1) addLottery(*spots.lottery);
    if (spots.friends && config.friendOpen != 0) addFriends(*spots.friends);
    if (spots.share && config.shareOpen == 1) {
        addButton(*this, {.at = spots.share, .name = "share"}, {"sharebtn.png"}, {80, 80},
                  {this, &CornerButtons::shareGameCallBack}, ButtonSound::None);
    }
}

void CornerButtons::showLotteryandRed(bool shown) {
    if (lottery_) lottery_->setVisible(shown);
    if (redPackets_) redPackets_->setVisible(shown);
    // Runs even when neither button exists, since their screens are closed regardless of what this
    // layer holds.
    if (!shown) table_popups::closeLotteryAndRedPackets();
}

void CornerButtons::moveLotteryAndRed(Vec2 lottery, Vec2 redPackets) {
    if (lottery_) lottery_->setPosition(lottery);
    if (redPackets_) redPackets_->setPosition(redPackets);
}

void CornerButtons::addNewYear(Vec2 at) {
    MyButton* button = addButton(*this, {.at = at, .scale = 0.8f, .name = "newYear"}, {}, {100, 110},
                                 table_popups::openNewYearPackets);
    // The button has no face picture, so these frames are all that the player sees of it.
    addLoop(*button, {.at = button->size().center()}, "dog_%d.png", 11, 0.15f);
}

void CornerButtons::addTasks(Vec2 at) {
    MyButton* button = addButton(*this, {.at = at, .name = "tasks"}, {"renwu.png"}, {84, 80}, table_popups::openTasks);
    button->add<RewardShow>({.at = button->size().at(anchor::kTopRight), .anchor = anchor::kTopRight}, 3,
                            RewardShow::kAllKinds);
}

void CornerButtons::addFireworks(Vec2 at) {
    MyButton* button =
        addButton(*this, {.at = at, .name = "fireworks"}, {"btn_bg.png"}, {88, 100}, table_popups::openFireworks);
    button->add<Sprite>({.at = {49, 70}}, "fireworks.png");
    // At height 115 on a button 100 high, the loop is centred above its top edge.
    addLoop(*button, {.at = {59, 115}}, "TX_dianranyinxian_%02d.png", 10, 0.1f);
}

void CornerButtons::addRecharge(Vec2 at, float scale) {
    // The sheet has to be added before the frames below are looked up by name.
    pictures::addSheet("newRes/shopRecharge/chongzhi");
    MyButton* button =
        addButton(*this, {.at = at, .scale = scale, .name = "recharge"}, {}, {110, 100}, table_popups::openRecharge);
    addLoop(*button, {.at = button->size().center()}, "button-shop-%d.png", 15, 2.f / 15);
}

void CornerButtons::addLottery(Vec2 at) {
    lottery_ = addButton(*this, {.at = at, .name = "lottery"}, {"room-guest01.png", "room-guest02.png"}, {60, 74},
                         table_popups::openLottery);
    countdown_ =
        lottery_->add<Label>({.at = {30, 72}, .anchor = anchor::kBottom}, "",
                             TextStyle{.size = 22, .color = {255, 160, 23}, .bold = true, .outline = ink::kOutline});
    // The badge is enlarged 1.5 times and its label shrunk by the same factor, so the two cancel
    // out and the text keeps its nominal size of 15.
    stakeBadge_ = lottery_->add<Sprite>({.at = {55, 51}, .scale = 1.5f}, "Room/lottery/lottery_tips.png");
    stake_ = stakeBadge_->add<Label>({.at = stakeBadge_->size().center(), .scale = 1 / 1.5f}, "",
                                     TextStyle{.size = 15, .bold = true, .fitWidth = 26});
    winHalo_ = lottery_->add<Sprite>({.at = {30, 44}, .z = -1, .scale = 1.5f}, "Room/lottery/lottery_win.png");
    winHalo_->run(act::forever(act::rotateBy(1, 360)));

    // Called by hand once so that the empty labels are filled at once and not 0.4 s later. It uses
    // all four lottery parts without a test, so it must come after they are made.
    updateEffect();
    every(0.4f, &CornerButtons::updateEffect);
}

void CornerButtons::addFriends(Vec2 at) {
    friends_ = addButton(*this, {.at = at, .scale = kFriendsScale, .name = "friends"}, {"btnfriend.png"}, {100, 100},
                         table_popups::openFriends);
    unreadDot_ = friends_->add<Sprite>({.at = {80, 84}}, "UI/xol/LayerCommon/reddot.png");

    updateFriendFlag();
    every(1, &CornerButtons::updateFriendFlag);
}

void CornerButtons::updateEffect() {
    const auto lottery = table_popups::glanceAtLottery();
    countdown_->setText(lottery.countdown);
    winHalo_->setVisible(lottery.won);
    stakeBadge_->setVisible(lottery.stake > 0);
    // Whole units of 10,000, with the rest dropped: a stake of 25,000 reads "2".
    stake_->setText(std::to_string(lottery.stake / 10'000));
}

// Polled once a second, so it must cope with finding the state unchanged.
void CornerButtons::updateFriendFlag() {
    const bool unread = !model().unreadChat.empty();
    unreadDot_->setVisible(unread);
    if (!unread) {
        friends_->stopActions();
        // Stopping can catch the pulse anywhere between 0.7 and 0.9, so the scale is put back by
        // hand.
        friends_->setScale(kFriendsScale);
    } else if (!friends_->hasActions()) {
        // Started only when nothing runs: one pulse takes 0.8 + 0.5 = 1.3 s, and restarting it at
        // each one-second poll would never let it finish.
        friends_->run(act::forever(act::sequence(act::scaleTo(0.8f, 0.9f), act::scaleTo(0.5f, 0.7f))));
    }
}

void CornerButtons::shareGameCallBack() {
    // The button was made with no sound of its own, so the effect is played here.
    sound().playEffect("Sound/share.mp3");
    // The share screen opens only if the capture reports success. It is handed the path of the
    // picture under the writable folder, built from the same name as the capture.
    if (XOLModel::cutCurentScreen(kScreenshot)) {
        table_popups::openShare(*director().runningScene(), files::writablePath() / kScreenshot);
    }
}

}  // namespace game
