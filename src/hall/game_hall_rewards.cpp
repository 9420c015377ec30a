/*
 * Handles the hall's safe box, gifts and the screens that need fresh data from the server. A tap
 * sends a request, or opens a dialog that leads to one, and awaitAnswer ties the answer's tag to a
 * listener of the hall. The listener shows a toast on failure; otherwise it copies the data into
 * the shared model and then opens a screen or shows the gain. Claims and safe box dialogs are held
 * back while an answer of their kind is still out.
 */
#include "core/bridge.h"
#include "core/model.h"
#include "core/screens.h"
#include "engine/services/settings.h"
#include "hall/game_hall.h"
#include "net/await_answer.h"
#include "net/web_agent.h"
#include "widgets/alert_dialog.h"

namespace game {
namespace {

constexpr Vec2 kLevelHint{440, 560};
constexpr int kLevelHintTag = 13337;
constexpr int kLevelHintZ = 101;
// The gift grows with the square of the level: level 5 promises 5 * 5 * 120 = 3000 gold.
constexpr int kGoldPerSquaredLevel = 120;
constexpr int kCurrentRedPackets = 1;

constexpr const char* kClaimFailed = "网络异常,稍后再领取!";
constexpr const char* kRequestFailed = "您网络异常,稍后再试!";
constexpr const char* kClaimed = "领取成功";
constexpr const char* kSafeBoxUnlocked = "safeBoxComfirePwdflag";

void showNextLevelGift() {
    Scene& scene = *director().runningScene();
    // The tag marks a hint that is still on show, so repeated taps do not stack copies. The hint
    // removes itself after 0.15 + 1.5 + 0.15 seconds, and from then on a new one can appear.
    if (scene.child(kLevelHintTag)) return;

    const int level = XOLModel::getLevel(model().exp) + 1;
    auto* hint = scene.add<Sprite>({.at = kLevelHint, .z = kLevelHintZ, .tag = kLevelHintTag, .scale = 0},
                                   "newRes/levelGift/bg.png");
    hint->add<Label>({.at = hint->size().center() - Vec2{0, 10}},
                     fmt::format("等级达到{}级即可领取等级礼包{}金币", level, level * level * kGoldPerSquaredLevel),
                     TextStyle{.size = 26, .width = 360});
    hint->run(act::sequence(act::scaleTo(0.15f, 1), act::delay(1.5f), act::scaleTo(0.15f, 0), act::removeSelf()));
}

/// The server's answer to a password for the safe box: it alone knows the password.
void safeBoxPasswordAnswered(const WebAnswer& answer, const char* accepted) {
    // Without a received answer this ends silently; a refusal that did arrive shows the server's
    // own words.
    if (!answer.received()) return;
    if (!answer.ok()) return showToast(answer.desc());
    model().hasBoxPassword = true;
    // Kept in the settings, so the next openSafeBox skips the password dialog and goes straight to
    // the box.
    settings().setInt(kSafeBoxUnlocked, 1);
    screens::openSafeBox();
    showToast(accepted);
}

}  // namespace

void GameHall::openSafeBox() {
    // A second dialog sent while the first one's answer was out took that answer for its own.
    if (isAwaiting(*this, WebTag::BoxPwdSave) || isAwaiting(*this, WebTag::BoxPwdChecked)) return;
    // A player without a password must set one first. One who has a password enters it as long as
    // this device's setting is still 0.
    if (!model().hasBoxPassword) {
        AlertDialog::startAlertDialog(AlertDialogKind::SetPassword)
            ->setSelector({this, &GameHall::safeBoxSetPwdCallBack});
    } else if (settings().getInt(kSafeBoxUnlocked) == 0) {
        AlertDialog::startAlertDialog(AlertDialogKind::EnterPassword)
            ->setSelector({this, &GameHall::safeBoxComfireCallBack});
    } else {
        screens::openSafeBox();
    }
}

// Makes no request itself; it registers the listener for the tag, and an answer other than kOk
// leaves nothing waiting.
void GameHall::safeBoxSetPwdCallBack(int answer) {
    if (answer == AlertDialog::kOk) awaitAnswer(*this, WebTag::BoxPwdSave, &GameHall::listenerSetBoxPwd);
}

void GameHall::safeBoxComfireCallBack(int answer) {
    if (answer == AlertDialog::kOk) awaitAnswer(*this, WebTag::BoxPwdChecked, &GameHall::listenerComfireBoxPwd);
}

void GameHall::listenerSetBoxPwd(const WebAnswer& answer) {
    safeBoxPasswordAnswered(answer, "保险箱密码设置成功");
}

void GameHall::listenerComfireBoxPwd(const WebAnswer& answer) {
    safeBoxPasswordAnswered(answer, "密码正确");
}

// A zero isGetExpReward means there is nothing to claim yet, so the tap explains the next gift
// instead.
void GameHall::levelGiftCallBack() {
    if (model().isGetExpReward == 0) return showNextLevelGift();
    // A second tap before the answer would send a second claim.
    if (isAwaiting(*this, WebTag::GetExpReward)) return;
    awaitAnswer(*this, web().doGetLevelReward(), &GameHall::listengetLevelRewardData);
}

void GameHall::listengetLevelRewardData(const WebAnswer& answer) {
    if (!answer.ok()) return showToast(kClaimFailed);
    // The server sends the new total, so it replaces the local gold; adding "reward" as well would
    // count the gift twice. "reward" just feeds the animation, and "is_get" decides whether the
    // next tap claims again or shows the hint.
    model().money = answer.data()["money"].asInt();
    model().isGetExpReward = answer.data()["is_get"].asInt();
    XOLModel::showSomeAdd(RewardKind::Gold, answer.data()["reward"].asInt(), 0);
    showToast(answer.desc(kClaimed));
    updateUserInfo();
}

void GameHall::claimOnlineReward() {
    if (isAwaiting(*this, WebTag::GetChestReward)) return;
    awaitAnswer(*this, web().doGetonLineReward(), &GameHall::listengetonLineRewardData);
}

void GameHall::listengetonLineRewardData(const WebAnswer& answer) {
    if (!answer.ok()) return showToast(answer.desc(kClaimFailed));
    // As with the level gift, "money" is the total and "add_money" the part to show. The model is
    // written before updateUserInfo runs.
    model().money = answer.data()["money"].asInt();
    model().onlineRewardLeft = answer.data()["chest_remain"].asInt();
    XOLModel::showSomeAdd(RewardKind::Gold, answer.data()["add_money"].asInt(), 0);
    showToast(kClaimed);
    updateUserInfo();
}

void GameHall::openCornucopia() {
    awaitAnswer(*this, web().doGetNewTreeInfoData(), &GameHall::listengetTreeInfoData);
}

void GameHall::listengetTreeInfoData(const WebAnswer& answer) {
    if (!answer.ok()) return showToast(answer.desc(kRequestFailed));
    // Stored before the screen opens, because openCornucopia is handed the hall and not the
    // answer.
    model().treeData = answer.data().value();
    screens::openCornucopia(*this);
}

void GameHall::gotoBigWheel() {
    awaitAnswer(*this, web().doGetonLuckyDrawRecord(), &GameHall::listenGetLuckDrawInfoData);
}

void GameHall::listenGetLuckDrawInfoData(const WebAnswer& answer) {
    if (!answer.ok()) return showToast(answer.desc("网络异常,请稍后!"));
    // The whole record is kept, and "pond" a second time on its own as a string.
    model().luckyDrawRecord = answer.data().value();
    model().luckyDrawPond = answer.data()["pond"].asString();
    screens::openLuckDraw();
}

void GameHall::openNewYearPackets() {
    awaitAnswer(*this, web().doRedPacketList(kCurrentRedPackets), &GameHall::listengetRedPacketInfoData);
}

void GameHall::listengetRedPacketInfoData(const WebAnswer& answer) {
    if (!answer.ok()) return showToast(answer.desc(kRequestFailed));
    model().redPacketList = answer.data().value();
    screens::openNewYearPackets();
}

}  // namespace game
