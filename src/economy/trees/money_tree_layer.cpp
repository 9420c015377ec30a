/*
 * Shows the money tree: how its hourly yield comes about, how long it has grown, and a button to
 * harvest it. The yield is worked out once, when the pop-up opens. A timer then advances the
 * growth each second and rebuilds the harvest area when another full hour is reached. The answer
 * to a harvest updates the gold and sets the growth time again. Below tree level 1 no timer runs,
 * and the button leads to recharging instead.
 */
#include "economy/trees/money_tree_layer.h"

#include "core/bridge.h"
#include "core/checked.h"
#include "core/model.h"
#include "core/screens.h"
#include "core/utils.h"
#include "economy/lottery/global_service.h"
#include "economy/recharge_layer.h"
#include "economy/reward_parts.h"
#include "engine/effects/particles.h"
#include "net/await_answer.h"
#include "net/web_agent.h"
#include "widgets/level.h"
#include "widgets/my_button.h"

namespace game {
namespace {

constexpr int kDepth = 220;
// Caps the running clock. The hours that count towards the harvest have their own cap,
// maxGrowHour, applied in tick.
constexpr int kFullGrownSeconds = 8 * kSecondsAnHour;
constexpr int kReturnHere = 5;

constexpr Vec2 kPanel{640, 340};
constexpr Vec2 kTitle{500, 600};
constexpr Vec2 kFrame{500, 290};
constexpr Vec2 kClose{950, 615};
constexpr Vec2 kNotice{60, 52};
constexpr Vec2 kCountdown{895, 525};
constexpr Vec2 kTree{790, 365};
constexpr Vec2 kLevel{796, 188};
constexpr Vec2 kMoneyLine{790, 146};
constexpr Vec2 kHarvest{790, 82};
constexpr float kLeft = 60;

constexpr Color kFigure{255, 255, 0};
constexpr Color kGain{85, 225, 88};

/// A run of a line of text. A number is highlighted.
struct Words {
    // The constructors are implicit on purpose of use: addLine takes a braced list in which plain
    // text, numbers and coloured runs can be mixed.
    Words(const char* words) : text(words) {}
    Words(std::int64_t number) : text(std::to_string(number)), color(kFigure) {}
    Words(std::string words, Color ink) : text(std::move(words)), color(ink) {}

    std::string text;
    Color color = ink::kBody;
};

/// Returns where the line ends.
float addLine(Node& panel, Vec2 at, std::initializer_list<Words> line) {
    // A run starts where the one before it ended, which is how one line can change colour midway.
    for (const Words& words : line)
        at.x = addText(panel, at, words.text, 24, words.color, anchor::kLeft)->bounds().right();
    return at.x;
}

HourlyYield ownYield() {
    const XOLModel& state = model();
    // Clamped before the cast, because converting a double that does not fit into an int is
    // undefined. A share of 0.25 becomes 25.
    const auto percent = [](double share) { return static_cast<int>(std::clamp(share * 100, -1e6, 1e6)); };
    // The level bonus grows with the player's level: level 10 at 0.05 per level gives 50 percent.
    HourlyYield yield{state.treeLevel, percent(XOLModel::getLevel(state.exp) * state.userPreLevelAddtion)};
    for (const JsonView entry : JsonView(state.treeAdditionConfig)) {
        // Without an entry for the player's VIP level, vipPercent keeps its default.
        if (entry["level"].asInt() == state.vlevelNew) yield.vipPercent = percent(entry["addition"].asDouble());
    }
    return yield;
}

}  // namespace

MoneyTreeLayer::MoneyTreeLayer() : Popup({.depth = kDepth, .closesOutside = false}), yield_(ownYield()) {
    Sprite& panel = *addPanel("Common/common_new_bg.png", {.at = kPanel});
    panel.add<Sprite>({.at = kTitle}, "tree_Title.png");
    panel.add<Sprite>({.at = kFrame}, "Common/common-ann-frame.png");
    panel.add<Label>({.at = kNotice, .anchor = anchor::kLeft}, "即日起充值后将增加聚宝盆金币，不再增加摇钱树金币",
                     TextStyle{.size = 22, .color = ink::kCaption});
    addButton(
        panel, {.at = kClose}, kCloseFaces, {92, 92}, [this] { close(); }, ButtonSound::Close);
    if (yield_.treeLevel >= 1) {
        // Set before addTree, which builds the countdown label from it. showHarvest in turn needs
        // the label and the area that addTree makes.
        counter_ = std::clamp(model().treeSeconds, 0, kFullGrownSeconds);
        every(1, &MoneyTreeLayer::tick);
    }
    addTree();
    addInformation();
    showHarvest();
}

void MoneyTreeLayer::addTree() {
    Node& frame = *panel();
    frame.add<Sprite>({.at = kTree}, "tree_yaoqianshu.png");
    frame.add<Sprite>({.at = kLevel, .anchor = anchor::kRight}, "Money_Tree_lv.png");
    frame.add<AtlasLabel>({.at = kLevel, .anchor = anchor::kLeft}, std::to_string(yield_.treeLevel),
                          "Tree/Money_Tree_num.png", Size{18, 24}, '0');
    countdown_ = addText(frame, kCountdown, GlobalService::Countdown(counter_), 24, ink::kAmount);
    moneyLine_ = frame.add<Label>({.at = kMoneyLine}, "",
                                  TextStyle{.size = 26, .color = {218, 125, 85}, .bold = true, .fitWidth = 330});
    // An empty node of its own, so showHarvest can clear and refill it without touching the rest
    // of the panel.
    harvestArea_ = frame.add<Node>({.at = kHarvest});
}

void MoneyTreeLayer::addInformation() {
    const XOLModel& state = model();
    Node& frame = *panel();
    const auto heading = [&](float y, const char* picture) {
        // Returns the picture's right edge. The formula line uses it to start beside its heading,
        // while the other lines start below theirs.
        return frame.add<Sprite>({.at = {kLeft, y}, .anchor = anchor::kLeft}, picture)->bounds().right();
    };
    const auto gain = [](int percent) {
        return Words(fmt::format("{}{}%", XOLModel::getStr("Tree_money_add_text"), percent), kGain);
    };
    heading(520, "jichuxinxi.png");
    addLine(frame, {kLeft, 480},
            {"初始每小时出", state.levelBaseMoney, "金币", "，每升1级多", state.preRewardMoney, "金币"});
    addLine(frame, {kLeft, 448}, {"每累积充值满", state.prePurchaseAmount, "元(非短信充值)提升一级"});
    addLine(frame, {kLeft, 416}, {"每1小时产出一次金币，", state.maxGrowHour, "小时达到上限"});
    heading(365, "dengjijiacheng.png");
    addLine(frame, {kLeft, 325},
            {"您当前游戏等级为 ", XOLModel::getLevel(state.exp), "，摇钱效率 ", gain(yield_.levelPercent)});
    heading(272, "vipjiacheng.png");
    addLine(frame, {kLeft, 232}, {"您当前", "VIP等级为", state.vlevelNew, "，摇钱效率 ", gain(yield_.vipPercent)});

    // Without a tree, the base yield from the configuration stands in as a preview. The 64-bit
    // type matters for the product below: 20,000,000 X 150 is 3,000,000,000, more than a 32-bit
    // int holds, though the result after the division is 30,000,000.
    const std::int64_t base = saturate(yield_.treeLevel >= 1 ? yield_.perHour() : state.levelBaseMoney);
    const std::int64_t rate = yield_.GetMoneyRate();
    addLine(frame, {kLeft, 176}, {"当前出 ", base, "金币/小时，效率增加 ", {fmt::format("{}%", rate), kFigure}});
    const float end =
        addLine(frame, {heading(112, "Money_tree_text.png") + 8, 112},
                {"每小时  ", {fmt::format("{}X{}%={} ", base, rate, base * rate / 100), kFigure}, "金币"});
    // Placed from the end of the formula, so it moves along with the length of the numbers.
    addButton(frame, {.at = {end + 6, 112}, .anchor = anchor::kLeft}, {"tree_shengji.png"}, {50, 50},
              {this, &MoneyTreeLayer::recharge});
}

void MoneyTreeLayer::showHarvest() {
    const XOLModel& state = model();
    // Noted before the early return, so tick compares with what is on screen in the case without a
    // tree as well.
    shownHours_ = state.treeHours;
    harvestArea_->removeChildren();
    if (yield_.treeLevel < 1) {
        moneyLine_->setText(fmt::format("累积充值满{}即可获得摇钱树", state.prePurchaseAmount));
        return addCallToAction("tree_lijihuode_a.png", "tree_lijihuode_b.png", {this, &MoneyTreeLayer::recharge});
    }
    moneyLine_->setText(fmt::format("{}{}", yield_.GetMoney(state.treeHours, state.maxGrowHour),
                                    XOLModel::getStr("Tree_money_get_money_text")));
    // Before the first full hour there is a plain picture in place of the button, so nothing can
    // be tapped.
    if (state.treeHours < 1) {
        harvestArea_->add<Sprite>({}, "Money_Tree_Get_Btn_f.png");
    } else {
        addCallToAction("Money_Tree_Get_Btn.png", "Money_Tree_Get_Btn_h.png", {this, &MoneyTreeLayer::harvest});
    }
}

void MoneyTreeLayer::addCallToAction(const char* normal, const char* pressed, Callback<> onTap) {
    Level::setLevel(kDepth);
    addButton(*harvestArea_, {}, {normal, pressed}, {}, [onTap] { onTap(); });
    // The list ends on frame 1 again, so the button rests in its first shape during the pause
    // between two shakes.
    const Action shake = Utils::getAnimate("Money_Tree_action_%d.png", {1, 2, 3, 4, 5, 6, 7, 1}, 0.10909f);
    harvestArea_->add<Sprite>({}, "Money_Tree_action_1.png")->run(act::forever(act::sequence(shake, act::delay(3))));
    for (const float x : {-75.f, 75.f}) harvestArea_->add<ParticleSystem>({.at = {x, 0}}, "Common/starEffect.plist");
}

void MoneyTreeLayer::tick() {
    counter_ = std::min(counter_ + 1, kFullGrownSeconds);
    countdown_->setText(GlobalService::Countdown(counter_));
    XOLModel& state = model();
    // Takes the greater value, so the timer can raise the hours but not lower them. With the clock
    // at 7,200 seconds and a maximum of 8, one hour becomes two, and the area is rebuilt.
    state.treeHours = std::max(state.treeHours, std::min(counter_ / kSecondsAnHour, state.maxGrowHour));
    if (state.treeHours != shownHours_) showHarvest();
}

void MoneyTreeLayer::harvest() {
    // A second tap while the answer is outstanding sends nothing.
    if (!isAwaiting(*this, WebTag::GetTreeReward))
        awaitAnswer(*this, web().GetTreeReward(), &MoneyTreeLayer::onHarvested);
}

void MoneyTreeLayer::onHarvested(const WebAnswer& answer) {
    // The clock and the button stay as they were, so the player can try again.
    if (!answer.ok()) return showToast(kClaimFailed);
    const JsonView data = answer.data();
    XOLModel& state = model();
    state.money = data["money"].asInt();
    XOLModel::showSomeAdd(RewardKind::Gold, data["rewardMoney"].asInt(), 0);
    showToast(fmt::format("恭喜您在摇钱树中获得{}金币", data["rewardMoney"].asInt()));

    // Has to come before the clock is set, which reads treeSeconds from the model. As tick does
    // not lower the hours, a harvest has to reset them through this call.
    state.setTreeAge(data["stime"].asInt(), data["systime"].asInt());
    counter_ = std::clamp(state.treeSeconds, 0, kFullGrownSeconds);
    countdown_->setText(GlobalService::Countdown(counter_));
    // Called directly, because the money line and the button should change with the answer and not
    // wait for the next tick.
    showHarvest();
}

void MoneyTreeLayer::recharge() {
    // Both values are stored before the recharge screen opens, so they are in place when it is
    // built.
    model().payKind = PayKind::Recharge;
    model().rechargeReturnMark = kReturnHere;
    screens::openRecharge(RechargeTab::Diamonds);
    close();
}

}  // namespace game
