/*
 * Builds the own panel and the banker's panel of a betting table. In both, the person shown is a
 * PlayerView that is thrown away and rebuilt when someone is set, while the tap button is kept. A
 * lighter update call rewrites the figures in place: the own panel takes them from the shared
 * model, the banker's from the caller.
 */
#include "tables/betting/panels.h"

#include "core/model.h"

namespace game::betting {
namespace {

// The own panel adds its PlayerView after the badge and the bar, so this z, not the order of
// adding, keeps them in front.
constexpr int kLevelZ = 100;
constexpr TextStyle kLevelStyle{.size = 18, .color = {158, 57, 21}, .bold = true, .fitWidth = 26};

Label* addLevelBadge(Node& parent, Vec2 at, Vec2 anchor) {
    auto* badge = parent.add<Sprite>({.at = at, .anchor = anchor, .z = kLevelZ}, "newRes/levelGift/tip.png");
    return badge->add<Label>({.at = badge->size().center()}, "", kLevelStyle);
}

}  // namespace

// The buttons are made once, here: made with each player, they would take the priority of the last pop-up.

OwnPanel::OwnPanel(Look look, Callback<> onTap) : look_(std::move(look)) {
    setName("ownPanel");
    setPosition(look_.origin);
    const Rect& avatar = look_.player.avatar;
    if (onTap) addButton(*this, {.at = avatar.center(), .name = "ownAvatar"}, {}, avatar.size(), std::move(onTap));
    if (look_.diamonds) diamonds_ = addText(*this, *look_.diamonds);

    const Place bar{.at = look_.experienceAt, .anchor = anchor::kLeft, .z = kLevelZ};
    add<Sprite>(bar, "newRes/levelGift/jindutiao_1.png");
    experience_ = add<Progress>(bar, "newRes/levelGift/jindutiao_2.png", Progress::Fill::Rightwards);
    level_ = addLevelBadge(*this, look_.levelAt, anchor::kLeft);
    setVisible(false);
}

void OwnPanel::setPlayerInfo(const PlayerModel& player) {
    if (view_) view_->remove();
    view_ = add<PlayerView>({}, look_.player, player);
    setVisible(true);
    // The new view already shows `player.money`; this call overwrites it with the model's gold and
    // fills the diamonds, level and experience, also from the model.
    updatePlayerInfo();
}

void OwnPanel::updatePlayerInfo() {
    if (view_) view_->showMoney(model().money);
    if (diamonds_) diamonds_->setText(std::to_string(model().rmb));
    level_->setText(std::to_string(XOLModel::getLevel(model().exp)));
    experience_->setPercent(100 * model().getMyExpPercent());
}

// `content_` holds what depends on who has the bank and is emptied at each change. The button is
// its sibling, so it survives and is merely shown or hidden; it stays null when the look is not
// tappable.
BankerPanel::BankerPanel(Look look, Callback<> onTap) : look_(std::move(look)), content_(add<Node>({})) {
    setName("bankerPanel");
    setPosition(look_.origin);
    const Rect& avatar = look_.player.avatar;
    if (!look_.tappable) return;
    button_ = addButton(*this, {.at = avatar.center(), .visible = false, .name = "bankerAvatar"}, {}, avatar.size(),
                        std::move(onTap));
}

void BankerPanel::setMakersInfo(const PlayerModel& banker) {
    content_->removeChildren();
    view_ = content_->add<PlayerView>({}, look_.player, banker);
    if (look_.imageSlot) view_->fetchAvatar(*look_.imageSlot);
    if (look_.levelAt) level_ = addLevelBadge(*content_, *look_.levelAt, anchor::kCenter);
    updateMakersInfo(banker);
    if (button_) button_->setVisible(true);
}

void BankerPanel::reset() {
    content_->removeChildren();
    if (button_) button_->setVisible(false);
}

void BankerPanel::setMakersInfoSySBanker() {
    reset();
    addOrnaments(*content_, look_.house);
    for (const auto& [text, spot] : look_.houseTexts) addText(*content_, spot, text);
}

// `reset` removes the nodes without clearing these handles, so the tests rely on a Handle reading
// as empty once its node is gone.
void BankerPanel::updateMakersInfo(const PlayerModel& banker) {
    if (view_) view_->showMoney(banker.money);
    if (level_) level_->setText(std::to_string(XOLModel::getLevel(banker.exp)));
}

}  // namespace game::betting
