/*
 * Builds an offer with three price tiers and one button that pays for the tier chosen last. A
 * tier's index ties its parts together: the tab, the price label, and the entries in the model's
 * lists of prices and rewards. Choosing a tier sets the price to charge and the reward text in one
 * step, so that the two agree.
 */
#include "economy/fire_works_scene.h"

#include "core/model.h"
#include "widgets/tab.h"
#include "widgets/widgets.h"

namespace game {
namespace {

constexpr std::array kTierFrames{"sample", "senior", "super_btn"};
constexpr float kTierStep = 190;

}  // namespace

FireWorksScene::FireWorksScene() : Popup({.depth = 70}) {
    Sprite* panel = addPanel("newRes/FireWorks/fireworks_bg.png", {.at = screenCenter() - Vec2{0, 20}});
    const auto [w, h] = panel->size();
    panel->add<Sprite>({.at = {w - 80, h - 47}, .z = 10}, "fulldress.png");
    panel->add<Sprite>({.at = {w / 2 - 65, h - 115}, .z = 2}, "crit.png");
    panel->add<Sprite>({.at = {w / 2, h - 150}, .z = 1}, "rmb.png");
    reward_ = panel->add<Label>({.at = {w / 2, h - 193}, .z = 3}, "",
                                TextStyle{.color = ink::kYellow, .bold = true, .outline = ink::kOutline});
    panel->add<Label>({.at = {w / 2, h / 2 + 15}},
                      "点燃即可全服放烟花！更可向全服玩家豪送海量红包！您可获得以上奖励（最高12倍）",
                      TextStyle{.size = 25, .width = 550});
    // The reward label must exist by now, because addTiers selects the first tier and so writes to
    // it.
    addTiers();
    addButton(*panel, {.at = {w / 2, 60}}, {"light_btn1.png", "light_btn2.png"}, {168, 66}, [this] {
        model().payKind = PayKind::Fireworks;
        model().requestCZ(1, -1, static_cast<float>(price_));
    });
}

void FireWorksScene::addTiers() {
    auto* tiers = panel()->add<Tab>({.at = {panel()->width() / 2, 160}}, Size{640, 80});
    for (int i = 0; i < std::ssize(kTierFrames); ++i) {
        const std::string frame = kTierFrames[i];
        tiers->addItem({frame + "01.png", frame + "02.png"}, {120 + kTierStep * i, 60}, i);
        // Panel coordinates, while the item above is placed within its Tab. The shared step keeps
        // both in line, here at 280, 470 and 660.
        const Place tag{.at = {280 + kTierStep * i, 130}};
        panel()->add<Sprite>(tag, "text_bg.png");
        panel()->add<Label>(tag, fmt::format("{}元", model().payMoreRmb[i]),
                            TextStyle{.size = 28, .color = ink::kYellow});
    }
    tiers->setSelector({this, &FireWorksScene::selectTier});
    tiers->setCur(0);
    // Called directly, so that price_ is set before the button can be pressed.
    selectTier(0);
}

void FireWorksScene::selectTier(int tier) {
    price_ = model().payMoreRmb[tier];
    reward_->setText(model().payMoreRmbDesc[tier]);
}

}  // namespace game
