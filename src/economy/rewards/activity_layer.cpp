/*
 * Loads the list of activities, fetches the posters that are not cached yet, and then shows one
 * activity at a time with its progress and claim button. Control runs from the constructor's
 * delayed request through onList and the download slots to initUI. The spinner and its timeout go
 * together, and a wait that lasts too long closes the panel. A successful claim is also noted in
 * the kept list, which initUI reads again on paging.
 */
#include "economy/rewards/activity_layer.h"

#include "core/bridge.h"
#include "core/checked.h"
#include "core/model.h"
#include "economy/reward_parts.h"
#include "net/await_answer.h"
#include "net/web_agent.h"
#include "widgets/loading.h"

namespace game {
namespace {

constexpr int kTouchPriority = -50;
constexpr float kPatienceSeconds = 10;
constexpr int kFirstImageSlot = 1;

/// Where a poster is cached; empty for an address that names no file.
std::string cachedPicture(const std::string& url) {
    constexpr std::string_view kEnding = "bin";
    // Without a slash, rfind gives npos and adding one wraps to 0, so the whole address is the
    // name.
    std::string name = url.substr(url.rfind('/') + 1);
    // Guards the subtraction below, which would wrap for a shorter name. A name such as
    // "poster.png" becomes "poster.bin".
    if (name.size() < kEnding.size()) return {};
    name.replace(name.size() - kEnding.size(), kEnding.size(), kEnding);
    return files::writablePath() / safeFileName(name);
}

}  // namespace

ActivityLayer::ActivityLayer() : LayoutScreen("UI/LayerActivity.json", {.touchPriority = kTouchPriority}) {
    setPanel(layout().node("Image_detail"));
    // Stays disabled until initUI finds a reward that can be claimed.
    layout().button("Button_go")->setEnabled(false);
    onClick("Button_go", [this] {
        const int id = JsonView(activities_)[shown_]["id"].asInt();
        awaitAnswer(*this, web().doGetAutoActivityReward(id), &ActivityLayer::updateAward, Spinner::Show);
    });
    onClick("Button_next", [this] { initUI((shown_ + 1) % JsonView(activities_).size()); });

    // At the hall's entry the pop-up is built before its scene runs, and the spinner needs that scene.
    after(0, [this] {
        startWaiting();
        awaitAnswer(*this, web().doGetAutoActivity(), &ActivityLayer::onList);
    });
}

void ActivityLayer::close() {
    stopWaiting();
    Popup::close();
}

void ActivityLayer::startWaiting() {
    Loading::startLoading();
    after(kPatienceSeconds, &ActivityLayer::updateCancel);
}

void ActivityLayer::stopWaiting() {
    // The pending timer tells whether this panel put up the spinner. A second call, such as the
    // one from close after onList has finished, therefore leaves alone a spinner that belongs to
    // someone else.
    if (isScheduled(&ActivityLayer::updateCancel)) Loading::stopLoading();
    cancel(&ActivityLayer::updateCancel);
}

void ActivityLayer::updateCancel() {
    Loading::stopLoading();
    close();
}

void ActivityLayer::onList(const WebAnswer& answer) {
    stopWaiting();
    // Comes before the check for failure, so an answer without data reads as "not open yet"
    // whatever its result.
    if (answer.data().size() == 0) {
        showToast("活动暂未开启");
        return close();
    }
    if (!answer.ok()) return showToast(answer.desc());

    activities_ = answer.data().value();
    for (const JsonView activity : answer.data()) {
        const std::string url = activity["url"].asString();
        if (cachedPicture(url).empty()) return close();
        if (!files::locate(cachedPicture(url))) missingPictures_.push_back(url);
    }
    startWaiting();
    // Set before the loop because downloadNext counts down at once when nothing is missing. With
    // three slots and an empty queue it falls to 2, 1 and 0, and the third call shows the first
    // activity.
    busySlots_ = CCHttpAgent::kImageSlots - kFirstImageSlot;
    for (int slot = kFirstImageSlot; slot < CCHttpAgent::kImageSlots; ++slot) downloadNext(slot);
}

/// Each slot takes one missing picture after another. The last to fall idle shows the first activity.
void ActivityLayer::downloadNext(int slot) {
    if (missingPictures_.empty()) {
        if (--busySlots_ > 0) return;
        stopWaiting();
        return initUI(0);
    }
    const std::string url = std::move(missingPictures_.front());
    missingPictures_.pop_front();
    web().doGetImageByURLWithOutUid(url, cachedPicture(url), slot);
    // The outcome is ignored: a failed download must not hold up the queue, and initUI puts a
    // common background in place of a poster that is not there.
    awaitImage(*this, slot, [this, slot](bool) { downloadNext(slot); });
}

void ActivityLayer::initUI(int index) {
    shown_ = index;
    const JsonView activity = JsonView(activities_)[index];
    const std::string poster = cachedPicture(activity["url"].asString());
    layout().node("Layer")->setVisible(true);
    layout().image("Image_detail")->setPicture(pictures::exists(poster) ? poster : "Common/common_bg5.png");

    const int goal = activity["win_times"].asInt();
    const int reached = activity["achive_times"].asInt();
    if (goal == 0) return;
    // Truncating keeps the bar short of full until the goal is met: 999 of 1000 shows 99, not 100.
    layout().progressBar("ProgressBar")->setPercent(std::trunc(percentOf(reached, goal)));
    layout().label("Label_Num")->setText(progressText(reached, goal));
    layout()
        .button("Button_go")
        ->setEnabled(activity["is_achievement"].asInt() != 0 && activity["is_get"].asInt() == 0 && reached >= goal);
}

void ActivityLayer::updateAward(const WebAnswer& answer) {
    if (!answer.ok()) {
        showToast(answer.desc(kClaimFailed));
        return close();
    }
    model().money = answer.data()["cur_money"].asInt();
    model().rmb = answer.data()["cur_rmb"].asInt();
    XOLModel::showSomeAdd(RewardKind::Gold, answer.data()["add_money"].asInt(), 0);
    // Keeps the button disabled when the player pages round to this activity again.
    editJson(activities_[shown_], {"is_get"}) = 1;
    layout().button("Button_go")->setEnabled(false);
}

}  // namespace game
