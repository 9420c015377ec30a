/*
 * Holds the garden's popups: the seed picker, the fertiliser counter and the help page. The first
 * two are made for one land and a callback, ask for the change, and on success tell the callback
 * the land before closing. Tree and seed are read afresh at each step of the fertiliser popup, so
 * its limits follow the stored data. Its chosen count, units_, stays at 1 or more.
 */
#include "economy/trees/tree_popups.h"

#include "core/bridge.h"
#include "core/model.h"
#include "core/utils.h"
#include "economy/reward_parts.h"
#include "economy/trees/garden.h"
#include "net/await_answer.h"
#include "net/web_agent.h"

namespace game {
namespace {

constexpr PopupStyle kStyle{.depth = 0, .touchPriority = -150};
// The labels are numbered from 1, so the loop fills at most Label_fer1 to Label_fer5, and fewer
// when fewer seeds are configured.
constexpr int kListedSeeds = 5;
constexpr const char* kTreeIsFull = "施肥已达上限！";
constexpr const char* kEnoughChosen = "施肥数量已达上限！";

void hint(const std::string& text) {
    showToast(text, kShortToast);
}

// A land without a tree gives a Tree with sid 0 and no bonuses, so callers need no empty case.
Tree treeOf(int land) {
    return garden::treeOn(land).value_or(Tree{});
}

}  // namespace

// --- The seed picker

TreeSeed::TreeSeed(int land, Callback<int> onPlanted)
    : LayoutScreen("UI/LayerSeed.json", kStyle),
      land_(std::min(land, garden::landCount())),
      onPlanted_(std::move(onPlanted)) {
    closeWith("Button_close");
    layout()
        .scrollView("ScrollView_0")
        ->fill("UI/SeedItem.json", garden::seedCount(), [this](ui::Widget& item, int i) { fillItem(item, i + 1); },
               {.gap = {30, 0}});
}

void TreeSeed::fillItem(ui::Widget& item, int number) {
    const Seed seed = garden::seed(number);
    item.atlasLabel("AtlasLabel_price")->setText(std::to_string(seed.price));
    item.label("Label_seed")->setText(seed.name);
    item.label("Label_hour")->setText("每小时" + Utils::parseNums6(seed.hourMoney));
    // The garden's own seed panel uses advertisedTotal(), which rounds differently, so the two
    // totals for one seed may not match.
    item.label("Label_all")->setText(Utils::parseNums6(seed.pickerTotal()));
    item.label("Label_life")->setText(fmt::format("{}小时", seed.cycle));
    item.image("Image_seed")->setPicture(fmt::format("UI/xol/LayerCornucopia/zhongzi{}.png", number));
    item.onTap("Button_plant", withClick([this, number] { itemBtnCallback(number); }));
}

void TreeSeed::itemBtnCallback(int number) {
    // land_ was capped at garden::landCount() when the popup was made. The callback runs before
    // close() because it still needs the members.
    garden::plant(*this, land_, number, [this] {
        onPlanted_(land_);
        close();
    });
}

// --- Fertiliser

TreeFerScene::TreeFerScene(int land, Callback<int> onFertilised)
    : LayoutScreen("UI/LayerFer.json", {.depth = 90, .touchPriority = kStyle.touchPriority}),
      land_(land),
      onFertilised_(std::move(onFertilised)) {
    setPanel(layout().node("Image_View"));
    closeWith("Button_close");
    layout().label("Label_fer_num")->setText(std::to_string(garden::fertiliser()));
    setUnits(1);
    for (int number = 1; number <= std::min(garden::seedCount(), kListedSeeds); ++number) {
        const Seed seed = garden::seed(number);
        layout().label({"Label_fer{}", number})->setText(seed.name);
        layout().label({"Label_add{}", number})->setText(fmt::format("{:.2f}%", seed.ferEach / 100.0));
    }
    // At one unit the count stays put and only a hint appears.
    onClick("Button_down", [this] { units_ < 2 ? hint("至少施肥一个") : setUnits(units_ - 1); });
    onClick("Button_up", {this, &TreeFerScene::addUnit});
    onClick("Button_all", {this, &TreeFerScene::chooseAll});
    onClick("Button_fer", {this, &TreeFerScene::fertilise});
}

// Sets the count and its label together; change units_ through here so that they agree.
void TreeFerScene::setUnits(int units) {
    units_ = units;
    layout().label("Label_addfer")->setText(std::to_string(units));
}

void TreeFerScene::addUnit() {
    const Tree tree = treeOf(land_);
    const Seed seed = garden::seed(tree.sid);
    if (units_ >= garden::fertiliser()) return hint(garden::fertiliser() != 0 ? "已达上限" : "肥料不足");
    if (tree.fera >= seed.ferLimit) return hint(kTreeIsFull);
    // Another unit is allowed while the chosen ones still fall short of the limit, so the last may
    // overshoot it. With 300 a unit, a limit of 1000 and 400 on the tree, one unit makes 700 and a
    // second is allowed; two make 1000 and a third is not. The product is taken in 64 bits so that
    // it cannot overflow an int.
    std::int64_t{seed.ferEach} * units_ + tree.fera < seed.ferLimit ? setUnits(units_ + 1) : hint(kEnoughChosen);
}

void TreeFerScene::chooseAll() {
    const Tree tree = treeOf(land_);
    const Seed seed = garden::seed(tree.sid);
    if (std::int64_t{seed.ferEach} * units_ >= seed.ferLimit) return hint(kEnoughChosen);
    // With no fertiliser in stock this still chooses 1, which fertilise() then turns away.
    setUnits(unitsToFill(tree, seed, garden::fertiliser()));
}

// Checks stock and limit again, since the count starts at 1 without either check.
void TreeFerScene::fertilise() {
    const Tree tree = treeOf(land_);
    if (isAwaiting(*this, WebTag::TreeFer)) return;
    if (garden::fertiliser() < units_) return hint("施肥不足");
    if (tree.fera >= garden::seed(tree.sid).ferLimit) return hint(kTreeIsFull);
    awaitAnswer(*this, web().doTreeFer(land_, tree.sid, units_), &TreeFerScene::onFertilised);
}

void TreeFerScene::onFertilised(const WebAnswer& answer) {
    if (!answer.ok()) return showToast(answer.desc(kClaimFailed));
    showToast("施肥成功！");
    garden::takeAnswer(answer.data());
    // The new stock is stored before the callback, whose redraw shows the fertiliser count.
    editJson(model().treeData, {"fer_count"}) = answer.data()["cur_fer"].asInt();
    onFertilised_(land_);
    close();
}

// --- Help

TreeHelpScene::TreeHelpScene() : LayoutScreen("UI/LayerTreeHelp.json", kStyle) {
    closeWith("Button_close");
    layout().label("Label_2")->setText(std::to_string(gameConfig()["pen_conf"]["pay_each"].asInt()));
}

}  // namespace game
