/*
 * Runs the garden screen: it wires the buttons, keeps a clock in step with the server, sends the
 * player's requests and redraws from the answers. Watering and shaking share one path: a guard
 * checks the shown tree, awaitAnswer sends the request, and the handler stores the answer,
 * restarts countedSeconds_ and only then redraws. That order matters, because the redraw reads the
 * stored tree data and now(). Planting and fertilising are finished elsewhere and come back
 * through callbacks that carry the land.
 */
#include "economy/trees/new_tree_scene.h"

#include "core/bridge.h"
#include "core/model.h"
#include "core/screens.h"
#include "core/sound.h"
#include "core/utils.h"
#include "economy/recharge_layer.h"
#include "economy/reward_parts.h"
#include "economy/trees/garden.h"
#include "economy/trees/tree_popups.h"
#include "net/await_answer.h"
#include "net/web_agent.h"

namespace game {
namespace {

constexpr int kTouchPriority = -150;
constexpr int kToolZ = 1000;

/// A watering can or a bag of fertiliser, and its way to the tree.
struct Tool {
    const char* picture;
    Vec2 from;
    Vec2 to;
    float tilt;
    const char* sound;
    const char* frames;
};

constexpr Tool kCan{"watera.png", {1260, 100}, {900, 380}, -30, "Sound/water.mp3", "jinzhujiaoshui_0%d.png"};
constexpr Tool kBag{"fera.png", {1260, 10}, {850, 350}, -60, "Sound/fer.mp3", "jinzhushifei_0%d.png"};
// Added to a tool's resting point: the can rests at {900, 380}, so its water appears at {780,
// 280}.
constexpr Vec2 kPouredFromTool{-120, -100};

// The tool flies in and tilts within 0.8 seconds, then shakes until it is removed at 2 seconds,
// which cuts the 3-second jump short. The pouring starts at 1 second and lasts one second, so both
// vanish together. The delayed step keeps a reference to `tool`, so pass one that outlives the
// call, as the constants above do.
void useTool(Node& screen, const Tool& tool) {
    auto* picture = screen.add<Sprite>({.at = tool.from, .z = kToolZ, .scale = 0}, tool.picture);
    picture->run(act::parallel(act::scaleTo(1, 1), act::fadeIn(0.1f)));
    picture->run(
        act::sequence(act::moveTo(0.6f, tool.to), act::rotateTo(0.2f, tool.tilt), act::jumpBy(3, {0, -15}, 15, 10)));
    picture->run(act::sequence(act::delay(2), act::removeSelf()));
    screen.after(1, [&screen, &tool] {
        sound().playEffect(tool.sound);
        auto* poured = screen.add<Sprite>({.at = tool.to + kPouredFromTool, .z = kToolZ});
        poured->run(act::forever(Utils::getAnimate(tool.frames, 0, 9, 1.f / 15)));
        poured->run(act::sequence(act::delay(1), act::removeSelf()));
    });
}

}  // namespace

NewTreeScene::NewTreeScene()
    : LayoutScreen("UI/LayerCornucopia.json", {.depth = 0, .dim = 0, .touchPriority = kTouchPriority}) {
    wireButtons();
    showPurse();
    showPot();
    // If the land found here has no tree, initViewTree falls back to the seeds.
    initViewTree(garden::firstLand(true));
    every(1, &NewTreeScene::upTreeTime);
}

void NewTreeScene::wireButtons() {
    closeWith("Button_return");
    onClick("Button_addmoney", [] { screens::openRecharge(RechargeTab::Gold); });
    for (const char* name : {"Button_addrmb", "Button_addfee"}) {
        onClick(name, [] { screens::openRecharge(RechargeTab::Diamonds); });
    }
    onClick("Button_help2", [this] { add<TreeHelpScene>({.z = kPopupZ}); });
    onClick("Button_seed", {this, &NewTreeScene::openSeedPicker});
    onClick("Button_plant", {this, &NewTreeScene::plantShownSeed});
    // Stops at the ends: from seed 1 it stays at 1, and Button_right stays at the last seed.
    onClick("Button_left", [this] { showSeedsScene(std::max(shownSeed_ - 1, 1)); });
    onClick("Button_right", [this] { showSeedsScene(std::min(shownSeed_ + 1, garden::seedCount())); });
    onClick("Button_shake", {this, &NewTreeScene::shake});
    onClick("Button_water", {this, &NewTreeScene::water});
    onClick("Button_fer", [this] {
        add<TreeFerScene>({.z = kPopupZ}, shownLand_, Callback<int>(this, &NewTreeScene::addFerTreeCallBack));
    });
    onClick("Button_treepen", [this] {
        // A second tap while the first request is pending sends nothing.
        if (!isAwaiting(*this, WebTag::TreePen)) awaitAnswer(*this, web().doGetTreePen(), &NewTreeScene::onPotEmptied);
    });
}

void NewTreeScene::onBack() {
    screens::goToHall({Transition::Kind::SlideFromLeft, 0.17f});
}

std::int64_t NewTreeScene::now() const {
    return std::int64_t{JsonView(model().treeData)["now"].asInt()} + countedSeconds_;
}

// Counts the second first, then compares. With a stored time of 1000, a count of 3 and curTime at
// 1100, the stored time becomes 1100 and the count 0, so now() jumps to 1100 and never counts
// those seconds twice.
void NewTreeScene::upTreeTime() {
    ++countedSeconds_;
    // Timers stand still in the background; the heartbeat's clock makes up for it.
    if (now() < model().curTime) {
        editJson(model().treeData, {"now"}) = model().curTime;
        countedSeconds_ = 0;
    }
    showPurse();
    updataTreeData();
}

// --- Planting

void NewTreeScene::btnBuySeedCallback(int land) {
    // Set before the redraw, because fillLand marks selectedLand_ when the tapped land has no
    // tree.
    selectedLand_ = land;
    initViewTree(land);
    if (!garden::treeOn(land)) showToast("此土地未种植，赶快去选择种子种植吧！");
}

void NewTreeScene::openSeedPicker() {
    // A tapped row wins over the first land found; 0 means there is no land to plant, and the
    // picker stays shut.
    const int land = selectedLand_ != 0 ? selectedLand_ : garden::firstLand(false);
    if (land != 0) add<TreeSeed>({.z = kPopupZ}, land, Callback<int>(this, &NewTreeScene::plantTreeCallBack));
}

void NewTreeScene::plantShownSeed() {
    const int land = garden::firstLand(false);
    // The land is captured by value, so the callback redraws the land that was planted.
    garden::plant(*this, land, shownSeed_, [this, land] { plantTreeCallBack(land); });
}

void NewTreeScene::plantTreeCallBack(int land) {
    countedSeconds_ = 0;
    showPurse();
    initViewTree(land);
}

// --- Tending and picking

void NewTreeScene::addFerTreeCallBack(int land) {
    useTool(*this, kBag);
    countedSeconds_ = 0;
    showPurse();
    initViewTree(land);
}

// Refuses in order: no tree or a pending request, a dead tree, a bonus at the seed's limit, and a
// watering too recent. Only then is the server asked.
void NewTreeScene::water() {
    const std::optional<Tree> tree = garden::treeOn(shownLand_);
    if (!tree || isAwaiting(*this, WebTag::TreeWater)) return;
    if (tree->lifeLeft(now()) == 0) return showToast("寿命已到不可浇水！");
    if (tree->watera >= garden::seed(tree->sid).waterLimit) return showToast("浇水加成已达上限！");
    if (tree->waterWait(now()) > 0) return showToast("浇水时间时间还未到！");
    awaitAnswer(*this, web().doTreeWater(shownLand_, tree->sid), &NewTreeScene::onWatered);
}

void NewTreeScene::onWatered(const WebAnswer& answer) {
    if (!answer.ok()) return showToast(answer.desc(kClaimFailed));
    garden::takeAnswer(answer.data());
    countedSeconds_ = 0;
    showToast("浇水成功！");
    useTool(*this, kCan);
    initViewTree(shownLand_);
}

// Sends the amount this client reckons ripe. The copy of the tree goes along because takeAnswer
// comes before onPicked has to judge whether the shaken tree was still alive.
void NewTreeScene::shake() {
    const std::optional<Tree> tree = garden::treeOn(shownLand_);
    if (!tree || isAwaiting(*this, WebTag::TreePick)) return;
    awaitAnswer(*this, web().doShakeTree(shownLand_, tree->sid, tree->pickable(now())),
                [this, before = *tree](const WebAnswer& answer) { onPicked(before, answer); });
}

void NewTreeScene::onPicked(const Tree& before, const WebAnswer& answer) {
    if (!answer.ok()) return showToast(answer.desc(kClaimFailed));
    model().money = answer.data()["cur_money"].asInt();
    XOLModel::showSomeAdd(RewardKind::Gold, answer.data()["add_money"].asInt(), 0);
    showToast("成功收取！");
    garden::takeAnswer(answer.data());
    countedSeconds_ = 0;
    showPurse();
    showPot();
    // A tree whose life had run out is not shown again: land 0 brings up the seeds instead.
    initViewTree(before.lifeLeft(now()) > 0 ? shownLand_ : 0);
}

void NewTreeScene::onPotEmptied(const WebAnswer& answer) {
    if (!answer.ok()) return showToast(answer.desc(kClaimFailed));
    model().money = answer.data()["cur_money"].asInt();
    // Stored before showPot, so that the button and the labels are redrawn from the new state.
    editJson(model().treeData, {"is_get"}) = answer.data()["is_get"].asInt();
    XOLModel::showSomeAdd(RewardKind::Gold, answer.data()["add_money"].asInt(), 0);
    showToast("领取成功！");
    showPurse();
    showPot();
}

}  // namespace game
