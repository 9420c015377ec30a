/*
 * Shows a player's picture as a sprite inside a clipping node. A new owner and a reload both end
 * in show(), which picks the picture and stretches it. A download goes the long way round: fetch()
 * asks the web agent, waits on the image slot, and then reload() drops the loaded copy before
 * showing again.
 */
#include "widgets/avatar.h"

#include "core/bridge.h"
#include "core/utils.h"
#include "net/web_agent.h"

namespace game {
namespace {

constexpr float kStencilThreshold = 0.8f;
constexpr int kOverLayoutTag = 10000;

// Without a stencil the clip is a plain node and cuts nothing. Each side is limited by itself: a
// stencil of 150 by 100 for a size of 112 by 112 becomes 112 by 100.
Own<Node> makeClip(std::string_view stencil, Size size) {
    if (stencil.empty()) return make<Node>();
    auto shape = make<Sprite>(stencil);
    shape->stretchTo({std::min(shape->width(), size.width), std::min(shape->height(), size.height)});
    return make<StencilNode>(std::move(shape), kStencilThreshold);
}

}  // namespace

// The kind is not read from the record and stays 0.
AvatarOwner ownerOf(JsonView record) {
    return {record["uid"].asInt(), record["avatar"].asString(), record["sex"].asInt()};
}

Avatar::Avatar(AvatarOwner owner, Size size, std::string_view stencil)
    : picture_(addChild(makeClip(stencil, size), {.at = size.center()})->add<Sprite>({})) {
    setAnchor(anchor::kCenter);
    setSize(size);
    setFadesChildren(true);
    // Comes last, because it calls show(), which needs both the sprite and the size.
    setOwner(std::move(owner));
}

void Avatar::setOwner(AvatarOwner owner) {
    owner_ = std::move(owner);
    show();
}

void Avatar::fetch(int imageSlot) {
    if (owner_.uid <= 0 || owner_.avatar == "gg.png" || owner_.avatar == "mm.png") return;
    // Any answer but 1 counts as being away from Wi-Fi. On Wi-Fi a cached picture is downloaded
    // again.
    if (isWiFiActive() != 1 && isCachedFile(getAvatarFile(owner_.uid))) return;

    web().doGetImageByUri(imageSlot, owner_.uid, geAvatarShortPath(owner_.uid));
    awaitImage(*this, imageSlot, [this](bool) { reload(); });
}

void Avatar::reload() {
    pictures::forget(CCHttpAgent::getImagePath(owner_.uid, owner_.avatar, owner_.sex));
    show();
}

void Avatar::show() {
    picture_->setPicture(Utils::getAvatarPicture(owner_.uid, owner_.avatar, owner_.sex, owner_.kind));
    picture_->stretchTo(size());
}

Avatar* showAvatarAt(Node& placeholder, AvatarOwner owner, std::string_view stencil) {
    Node& parent = *placeholder.parent();
    // The name ties the avatar to its placeholder, "head" giving "head.avatar", so a later call
    // finds the one to replace. Placeholders under one parent therefore need different names. The
    // tag cannot serve for this, being the same for all of them.
    const std::string name = placeholder.name() + ".avatar";
    for (Node* sibling : parent.children()) {
        if (sibling->name() == name) sibling->remove();
    }
    placeholder.setVisible(false);
    const Rect box = placeholder.bounds();
    return parent.add<Avatar>({.at = box.center(), .z = placeholder.z(), .tag = kOverLayoutTag, .name = name},
                              std::move(owner), box.size(), stencil);
}

}  // namespace game
