/*
 * Lists the daily tasks and the achievements on two tabs, pays out finished ones, and leads the
 * player to where an unfinished one is done. The lists are rebuilt on demand from the model's
 * definitions and the cached progress answer. Claims therefore edit that cache first and redraw
 * afterwards. taskListReload decides whether opening the screen fetches the progress again or
 * draws from the cache at once.
 */
#include "economy/rewards/new_task_layer.h"

#include "core/achievements.h"
#include "core/bridge.h"
#include "core/checked.h"
#include "core/model.h"
#include "core/screens.h"
#include "core/sound.h"
#include "economy/recharge_layer.h"
#include "economy/reward_parts.h"
#include "net/await_answer.h"
#include "net/web_agent.h"
#include "protocol/web.h"
#include "widgets/alert_dialog.h"

namespace game {
namespace {

constexpr int kTouchPriority = -20;
constexpr int kTabs = 2;
constexpr int kDailyTab = 0;
// A tab's box is claimed like a task, under this id plus the tab: 200 for the daily tasks, 201 for
// the achievements.
constexpr int kFirstBoxId = 200;
constexpr int kPropRoom = 6;
constexpr int kGoldForYuan = 10000;

using protocol::web::RewardRefusal;

// Nothing is kept between calls, so a change to the cached answer shows in the next list.
std::vector<Task> currentTasks(int tab) {
    return tasksOfTab(tab, model().achievements, web().cachedData(WebTag::AchievementList)["achlist"]);
}

bool checkShowRedTips(int tab) {
    return std::ranges::count(currentTasks(tab), TaskState::Ready, &Task::state) > 0;
}

// Sets what the room loader is to open, so it has to run before the loader does. The match and
// five-card marks are cleared so that an earlier choice does not carry over.
void chooseRoom(int roomType, bool propShortcut) {
    XOLModel& state = model();
    state.curRoomID = roomType;
    state.matchEntry = state.fiveCardRoom = 0;
    state.propShortcut = propShortcut;
    screens::stopWatchingBankerTable();
}

/// Answers as the hall's offers do: 1 plays, 0 buys.
void czCallBack(int yuan, int answer) {
    if (answer == CheaperRoomAnswer::kPlayCheaper) screens::enterSuitableRoom();
    if (answer != BuyOfferAnswer::kBuy) return;
    model().payKind = PayKind::Recharge;
    model().requestCZ(1, -1, static_cast<float>(yuan));
}

void enterPropRoom() {
    chooseRoom(kPropRoom, true);
    const RoomModel* room = lookup(model().venues, kPropRoom);
    // An unknown room goes straight to the loader as well. The offer appears when the room is
    // known and the player is short: with a minimum of 5000, 4999 gold brings the offer and 5000
    // enters.
    if (!room || model().money >= room->minMoney) return screens::goToRoomLoader();

    const int yuan = room->rechargeMoney;
    AlertDialog* dialog = AlertDialog::startAlertDialog(AlertDialogKind::BuyOffer);
    // An offer of 6 yuan names 60000 gold. The product is 64-bit because large prices would
    // overflow int.
    dialog->setCZTip2Str(
        XOLModel::getStr("gameHall_noGold"),
        fmt::format("是否要花费{}元购买{}金币？如有问题请找相关技术人员", yuan, std::int64_t{yuan} * kGoldForYuan));
    // The handler holds just the price and not the task screen, which goTo closes while the dialog
    // is still open.
    dialog->setSelector([yuan](int answer) { czCallBack(yuan, answer); });
}

}  // namespace

NewTaskLayer::NewTaskLayer() : LayoutScreen("UI/LayerTask.json", {.depth = 0, .touchPriority = kTouchPriority}) {
    layout().onTap("Button_close", [this] {
        sound().playGameEffect(GameEffectId::Close);
        onCloseButton_(0);
        // The next time the screen opens, it fetches the progress again.
        model().taskListReload = 1;
        close();
    });
    for (int tab = 0; tab < kTabs; ++tab) onClick({"Button_oper_{}", tab}, [this, tab] { showTaskInfo(tab); });
    // Both faces of the box button send the claim, even the one shown while the box is incomplete.
    // The server then refuses, and its text is shown.
    for (const char* box : {"Button_allComplete", "Button_complete"}) {
        onClick(box, [this] {
            claim(kFirstBoxId + tab_);
            web().doAchievementList();
        });
    }
    layout().label("Label_award_detail")->setText(gameConfig()["box_desc"].asString());
    showRedTips();

    // Until the answer comes no tab is drawn. If it fails, the flag stays set and the next opening
    // asks again.
    if (model().taskListReload) {
        awaitAnswer(*this, web().doAchievementList(), &NewTaskLayer::onProgress, Spinner::Show);
    } else {
        showTaskInfo(kDailyTab);
    }
}

void NewTaskLayer::onProgress(const WebAnswer& answer) {
    if (!answer.ok()) return showToast("信息获取错误");
    model().taskListReload = 0;
    showTaskInfo(kDailyTab);
    showRedTips();
}

void NewTaskLayer::showTaskInfo(int tab) {
    // The tab is stored first because fillRow and showBox read it while drawing.
    tab_ = tab;
    initTaskView(tab);
    chooseTab(layout(), "Button_oper_{}", kTabs, tab);
}

void NewTaskLayer::initTaskView(int tab) {
    const std::vector<Task> tasks = currentTasks(tab);
    layout()
        .scrollView("ScrollView_content")
        ->fill("UI/TaskItem.json", static_cast<int>(tasks.size()),
               [&](ui::Widget& row, int i) { fillRow(row, tasks[i]); });
    showBox(tasks);
}

void NewTaskLayer::fillRow(ui::Widget& row, const Task& task) {
    if (tab_ != kDailyTab) row.image("ImageView_ico")->setPicture("UI/xol/LayerTask/chengjiu_icon.png");
    row.label("Label_title")->setText(task.entry["name"].asString());
    row.label("Label_taskDesc")->setText(task.entry["desc"].asString());
    row.label("Label_rewardDesc")->setText(task.entry["rewardNums"].asString());
    row.label("Label_percent")->setText(progressText(task.progress, task.goal));
    row.progressBar("LoadingBar_per")->setPercent(percentOf(task.progress, task.goal));

    const bool unfinished = task.state == TaskState::InProgress;
    row.node("ImageView_done")->setVisible(task.state == TaskState::Taken);
    row.node("Button_get")->setVisible(task.state == TaskState::Ready);
    // At a table the player cannot be sent elsewhere, so an unfinished task shows a plain mark in
    // place of the button.
    row.node("Button_go")->setVisible(unfinished && !model().inTable);
    row.node("Image_uncomplete")->setVisible(unfinished && model().inTable);
    // The id and type are copied into the handlers, since the task list is gone by the time a
    // button is tapped.
    row.onTap("Button_get", withClick([this, id = task.entry["id"].asInt()] { claim(id); }));
    row.onTap("Button_go", withClick([this, type = task.entry["type"].asInt()] { goTo(type); }));
}

void NewTaskLayer::showBox(const std::vector<Task>& tasks) {
    // A task counts towards the box once its reward is taken, not when it is merely ready. With 10
    // daily tasks and a boxCount of 8, eight taken rewards read 8 of 8 and bring up
    // Button_complete. A boxCount of 0 makes every listed task count.
    const auto done = std::ranges::count(tasks, TaskState::Taken, &Task::state);
    const auto goal = tab_ == kDailyTab && model().boxCount != 0 ? model().boxCount : std::ssize(tasks);
    ui::Widget& box = *layout().widget("Panel_box");
    box.label("Label_percent")->setText(progressText(done, goal));
    box.progressBar("LoadingBar_per")->setPercent(percentOf(done, goal));
    box.node("Button_allComplete")->setVisible(done < goal);
    box.node("Button_complete")->setVisible(done >= goal);
    box.node("Image_17")->setVisible(tab_ == kDailyTab);
    box.node("Image_18")->setVisible(tab_ != kDailyTab);
}

void NewTaskLayer::showRedTips() {
    // The marks are numbered from 1, so tab 0 has Image_tip1.
    for (int tab = 0; tab < kTabs; ++tab) layout().node({"Image_tip{}", tab + 1})->setVisible(checkShowRedTips(tab));
}

void NewTaskLayer::claim(int id) {
    awaitAnswer(*this, web().doTaskGetRewStart(id, 0), &NewTaskLayer::listenServerCallBack, Spinner::Show);
}

void NewTaskLayer::listenServerCallBack(const WebAnswer& answer) {
    // The refusals are sorted out before the general test, which returns without a word to the
    // player.
    if (answer.ret() == RewardRefusal::AlreadyTaken || answer.ret() == RewardRefusal::BoxNotEarned)
        return showToast(answer.desc());
    if (answer.ret() == RewardRefusal::NotEarned) return showToast(XOLModel::getStr("tasklayer_tip2"));
    if (!answer.ok()) return;

    const JsonView data = answer.data();
    const int id = data["id"].asInt();
    model().money = data["money"].asInt();
    // This turns the task into a taken one. It comes before showTaskInfo and showRedTips because
    // both read the cache.
    web().editCachedData(WebTag::AchievementList, {"achlist", std::to_string(id).c_str(), "is_get"}) = 1;
    showTaskInfo(tab_);
    XOLModel::showSomeAdd(data["add_type"].asInt(), data["add_value"].asInt(), 0);
    model().updateMoneyInRoom();
    achievementModel().overTask(id);
    showRedTips();
}

void NewTaskLayer::goTo(int type) {
    using enum AchievementType;
    switch (static_cast<AchievementType>(type)) {
        case BankerRoundsToday:
            if (const int needed = model().duwangchangOpenPlay; model().totalBoard < needed) {
                // Returning here keeps the task screen open, whereas every path that leaves the
                // switch closes it, including a type that matches no case.
                return showToast(fmt::format("必须在拼三张玩够{}局才会解锁", needed));
            }
            chooseRoom(RoomType::Banker, false);
            screens::openRoomLoader();
            break;
        case PropRounds: enterPropRoom(); break;
        case PurchasesToday:
        case RechargeTotal:
        case RechargeRankings: screens::openRecharge(RechargeTab::Diamonds); break;
        case AvatarUploads:
        case NameChanges: screens::openProfile(); break;
        case Wins:
        case Rounds:
        case LotteryBetsToday:
        case BestHands:
        case SecondBestHands:
        case Experience:
        case WinRankings:
        case WinsToday:
        case RoundsToday: screens::enterSuitableRoom(); break;
        case HornMessages: break;
    }
    close();
}

}  // namespace game
