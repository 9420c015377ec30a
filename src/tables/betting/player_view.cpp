/*
 * Draws one player from a PlayerLook, which gives the places and styles, and a PlayerModel, which
 * gives the values. The constructor builds the whole picture once; afterwards the gold can be
 * rewritten and the avatar's picture fetched. The two free helpers place fixed pictures and texts,
 * and the panels use them too.
 */
#include "tables/betting/player_view.h"

#include "core/utils.h"

namespace game::betting {
namespace {

constexpr int kInsigniaZ = 5;
constexpr int kTextZ = 10;
constexpr int kTopRing = 8;
constexpr int kTopVip = 13;

}  // namespace

void addOrnaments(Node& parent, const std::vector<Ornament>& ornaments) {
    for (const Ornament& ornament : ornaments) {
        const Place where{.at = ornament.at,
                          .anchor = ornament.anchor,
                          .z = ornament.z,
                          .tag = ornament.tag,
                          .scale = ornament.scale};
        Sprite* sprite = ornament.stretched.empty()
                             ? parent.add<Sprite>(where, ornament.picture)
                             : parent.add<NineSlice>(where, ornament.picture, ornament.stretched);
        sprite->setFlipX(ornament.mirrored);
    }
}

Label* addText(Node& parent, const TextSpot& spot, std::string text) {
    return parent.add<Label>({.at = spot.at, .anchor = spot.anchor, .z = kTextZ}, std::move(text), spot.style);
}

// The money label is made first and empty, because `showMoney` at the end of the constructor
// writes into it.
PlayerView::PlayerView(const PlayerLook& look, const PlayerModel& player) : money_(addText(*this, look.money)) {
    if (!look.avatar.size().empty()) {
        avatar_ = add<Avatar>({.at = look.avatar.center()}, AvatarOwner{player.uid, player.avatar, player.sex},
                              look.avatar.size(), look.stencil);
    }
    addOrnaments(*this, look.ornaments);
    // A negative level counts as 0; otherwise -1 would ask for "vip-1.png".
    addInsignia(look, std::max(0, player.vlevelNew));
    addText(*this, look.name, Utils::parseName(look.nameLimit, player.name));
    showMoney(player.money);
}

// The ring stops at its top picture, while badge and title vanish above theirs. Level 10 gives
// "vip8.png", "newvip10.png" and "viptitle_10.png"; level 14 gives just the ring "vip8.png". Level
// 0 has no badge, and a title only with `titleWithoutVip`.
void PlayerView::addInsignia(const PlayerLook& look, int vipLevel) {
    if (look.vipRingScale > 0) {
        add<Sprite>({.at = look.avatar.center(), .scale = look.vipRingScale},
                    fmt::format("vip{}.png", std::min(vipLevel, kTopRing)));
    }
    if (vipLevel > kTopVip) return;
    if (look.vipBadge && vipLevel > 0) {
        add<Sprite>({.at = look.vipBadge, .z = kInsigniaZ}, fmt::format("newvip{}.png", vipLevel));
    }
    if (look.vipTitle && (vipLevel > 0 || look.titleWithoutVip)) {
        add<Sprite>({.at = look.vipTitle, .z = kInsigniaZ}, fmt::format("viptitle_{}.png", vipLevel));
    }
}

void PlayerView::showMoney(int gold) {
    money_->setText(Utils::parseNums6(gold));
}

void PlayerView::fetchAvatar(int imageSlot) {
    if (avatar_) avatar_->fetch(imageSlot);
}

}  // namespace game::betting
