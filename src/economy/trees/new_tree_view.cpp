/*
 * Draws the garden screen from the stored tree data, the configuration and the scene's clock.
 * initViewTree is the way in for a full redraw: it settles shownLand_, refills the land list, then
 * shows either the tree panel or the seed panel. updataTreeData redraws only what changes with
 * time, so the one-second timer can call it alone. Nothing here changes the tree data; the state
 * written is shownLand_ and shownSeed_.
 */
#include "economy/trees/new_tree_scene.h"

#include "core/model.h"
#include "core/utils.h"
#include "economy/reward_parts.h"
#include "economy/trees/garden.h"

namespace game {
namespace {

// The last stage that Tree::stage returns, so a seed on sale is pictured as a grown tree.
constexpr int kFullGrown = 6;
// The fertiliser bar is measured against this fixed figure and not the seed's ferLimit: a bonus of
// 2500 is 2500 out of 10000, whatever the seed.
constexpr int kFullFertiliserBar = 10000;

// Seed 2 at stage 6 gives "tree2/tree2_6.png" under the LayerCornucopia folder.
std::string treePicture(int seedNumber, int stage) {
    return fmt::format("UI/xol/LayerCornucopia/tree{0}/tree{0}_{1}.png", seedNumber, stage);
}

// Bonuses count hundredths of a percent, so 250 reads as 2.50%. Zero and below read as a plain +0.
std::string bonusText(int bonus) {
    return bonus < 1 ? "产出+0" : fmt::format("产出+{:.2f}%", bonus / 100.0);
}

}  // namespace

void NewTreeScene::showPurse() {
    layout().label("Label_my_gold")->setText(Utils::parseNums6(model().money));
    layout().label("Label_my_diamon")->setText(std::to_string(model().rmb));
    // Both labels show the same fertiliser count and have to change together.
    for (const char* name : {"Label_fertime", "Label_my_fee"})
        layout().label(name)->setText(std::to_string(garden::fertiliser()));
}

void NewTreeScene::showPot() {
    const int gold = JsonView(model().treeData)["penmoney"].asInt();
    const JsonView terms = gameConfig()["pen_conf"];
    layout().button("Button_treepen")->setEnabled(!garden::isPotTaken());
    layout().node("Image_isget")->setVisible(garden::isPotTaken());
    layout().label("Label_pen1")->setText(fmt::format("{}金币", gold));
    layout().label("Label_pen2")->setText(fmt::format("可领取金币{}", gold));
    layout().node("Label_pen2")->setVisible(!garden::isPotTaken());
    layout().label("Label_pay_each")->setText(std::to_string(terms["pay_each"].asInt()));
    // Integer division drops any part of a percent: 250 reads as 2%.
    layout().label("Label_expend_each")->setText(fmt::format("{}%", terms["expend_each"].asInt() / 100));
}

void NewTreeScene::initViewLand() {
    layout()
        .scrollView("ScrollView_0")
        ->fill("UI/LandItem.json", garden::landCount(), [this](ui::Widget& row, int i) { fillLand(row, i + 1); },
               {.keepsPosition = true});
}

void NewTreeScene::fillLand(ui::Widget& row, int land) {
    if (const auto tree = garden::treeOn(land)) {
        row.image("Image_tree")->setPicture(fmt::format("UI/xol/LayerCornucopia/shu{}.png", tree->sid));
    }
    // A tree that was planted on a trial of VIP stays within reach after it.
    const bool locked = model().vlevelNew < garden::vipLimitOf(land) && !garden::treeOn(land);
    row.node("Image_land")->setVisible(locked);
    row.label("Label_land")->setText(fmt::format("VIP{}解锁", garden::vipLimitOf(land)));
    // Marks the land whose tree is shown. While the seeds are shown shownLand_ is 0, and the last
    // tapped land is marked; before any tap that is 0 too, and no row is marked.
    row.node("Image_click")->setVisible(land == (shownLand_ != 0 ? shownLand_ : selectedLand_));
    row.node("Button_land")->setVisible(!locked);
    row.onTap("Button_land", withClick([this, land] { btnBuySeedCallback(land); }));
}

void NewTreeScene::showSeedsScene(int seedNumber) {
    // Remembered because the arrows step from it and plantShownSeed plants it.
    shownSeed_ = seedNumber;
    const Seed seed = garden::seed(seedNumber);
    layout().label("Label_seedName")->setText(seed.name);
    layout().image("Image_plant")->setPicture(treePicture(seedNumber, kFullGrown));
    layout().label("Label_show_price")->setText(fmt::format("{}钻石", seed.price));
    layout().label("Label_show_life")->setText(fmt::format("{}小时", seed.cycle));
    layout().label("Label_show_need")->setText(vipTitle(seed.vipLimit) + "及以上玩家");
    layout().label("Label_show_money1")->setText(Utils::parseNums6(seed.hourMoney));
    layout().label("Label_show_money2")->setText(Utils::parseNums6(seed.advertisedBonus()));
    layout().label("Label_show_money3")->setText(Utils::parseNums6(seed.advertisedTotal()));
}

/// For a land without a tree, shows the seeds instead.
void NewTreeScene::initViewTree(int land) {
    const std::optional<Tree> tree = garden::treeOn(land);
    // Must come before initViewLand, whose rows read shownLand_ to place the mark.
    shownLand_ = tree ? land : 0;
    initViewLand();
    layout().node("Panel_tree")->setVisible(tree.has_value());
    layout().node("Panel_plant")->setVisible(!tree);
    // Falling back to the seeds starts at the first one again, whichever was shown before.
    if (!tree) return showSeedsScene(1);

    const Seed seed = garden::seed(tree->sid);
    layout().label("Label_name")->setText(seed.name);
    layout().label("Label_hour")->setText(std::to_string(tree->hourlyOutput()));
    layout().label("Label_score")->setText(std::to_string(tree->score));
    layout().label("Label_addwater")->setText(bonusText(tree->watera));
    layout().label("Label_addfer")->setText(bonusText(tree->fera));
    layout().progressBar("ProgressBar_water")->setPercent(percentOf(tree->watera, seed.waterLimit));
    layout().progressBar("ProgressBar_fer")->setPercent(percentOf(tree->fera, kFullFertiliserBar));
    updataTreeData();
}

/// Whatever changes with time.
void NewTreeScene::updataTreeData() {
    const std::optional<Tree> tree = garden::treeOn(shownLand_);
    if (!tree) return;
    const Seed seed = garden::seed(tree->sid);
    // Life left is 0 at the end time itself, so the tree counts as dead from that second on.
    const bool alive = tree->lifeLeft(now()) > 0;
    // Looked up inside Panel_tree because the land rows have an Image_tree of their own.
    layout()
        .widget("Panel_tree")
        ->image("Image_tree")
        ->setPicture(treePicture(tree->sid, tree->stage(now(), seed.cycle)));
    layout().label("Label_time")->setText(Utils::castDownTime(tree->lifeLeft(now())));
    layout().label("Label_shakeTime")->setText(Utils::castDownTime1(tree->grownSeconds(now())));
    layout().label("Label_shakeTime")->setVisible(alive);

    // A dead tree or one at its water limit shows no countdown, even within the gap after a
    // watering; the label then reads as the plain action.
    const int wait = alive && tree->watera < seed.waterLimit ? tree->waterWait(now()) : 0;
    layout().label("Label_watertime")->setText(wait > 0 ? Utils::castDownTime2(wait) : "浇水");

    // This is what holds back an early shake: shake() itself does not check canShake. The time is
    // read again on every tick, so the button wakes once a full hour has grown or the tree's life
    // is over.
    layout().button("Button_shake")->setTouchable(tree->canShake(now()));
    layout().node("Image_isgetshake")->setVisible(!tree->canShake(now()));
    layout().label("Label_treemoney")->setText(fmt::format("{}金币", tree->pickable(now())));
    // Hidden until a whole hour has yielded at least one gold.
    layout().label("Label_treemoney")->setVisible(tree->pickable(now()) >= 1);
}

}  // namespace game
