/*
 * Shows a swinging packet that either expires untouched or is opened by a tap. Opening calls off
 * the expiry, plays the shaking and opening pictures, asks the model to grab the packet while they
 * run, and then removes the item. Expiry also takes the packet out of the model's keeping.
 */
#include "economy/red_packets/red_packets_item.h"

#include <utility>

#include "core/model.h"
#include "core/utils.h"
#include "widgets/level.h"

namespace game {
namespace {

constexpr int kDepth = 70;
constexpr Size kSize{150, 150};
constexpr float kLifeSeconds = 9;
constexpr float kGrabAfter = 0.8f;
constexpr float kGoneAfter = 2;

}  // namespace

Action swinging(float degrees) {
    // The three turns add up to zero, so the swing never drifts. The packet at 10 degrees with a
    // swing of 5 goes to 5, 15 and back to 10 in 0.3 seconds.
    return act::forever(act::sequence(act::rotateBy(0.075f, -degrees), act::rotateBy(0.15f, 2 * degrees),
                                      act::rotateBy(0.075f, -degrees)));
}

Own<RedPacketsItem> RedPacketsItem::create(const screens::RedPacketShown& packet) {
    const KeptLevel kept;
    Level::setLevel(kDepth);
    return make<RedPacketsItem>(packet);
}

RedPacketsItem::RedPacketsItem(const screens::RedPacketShown& packet)
    : MyButton(kSize),
      enable(packet.enable),
      uuid(packet.uuid),
      tid(packet.tid),
      veneu(packet.veneu),
      senderUid(packet.senderUid) {
    pictures::addSheet("Common/redPacket");
    packet_ = add<Sprite>({.at = kSize.center() + Vec2{0, 50}, .anchor = anchor::kTop, .rotation = 10},
                          "redPacket_unopen.png");
    packet_->run(swinging(5));
    setSelector({this, &RedPacketsItem::openPacket});
    after(kLifeSeconds, &RedPacketsItem::expire);
}

void RedPacketsItem::openPacket() {
    // Further taps during the two seconds before removal would otherwise start the animation and
    // the grab again.
    if (std::exchange(opened_, true)) return;
    cancel(&RedPacketsItem::expire);  // A tap in the last moment still counts.

    const Action shake =
        act::sequence(act::moveBy(0.05f, {-5, 0}), act::moveBy(0.1f, {10, 0}), act::moveBy(0.05f, {-5, 0}));
    packet_->run(act::repeat(shake, 5));
    add<Sprite>({.at = kSize.center(), .z = 1, .scale = 1.5f})
        ->run(
            act::sequence(act::delay(0.5f), act::repeat(Utils::getAnimate("redPacket_open_%d.png", 1, 3, 1 / 6.f), 5)));
    after(kGrabAfter, &RedPacketsItem::getAward);
    after(kGoneAfter, [this] { remove(); });
}

void RedPacketsItem::getAward() {
    // A disabled packet has played its opening by now, but nothing is sent for it.
    if (enable) model().robredPacketsToServer(uuid);
}

void RedPacketsItem::expire() {
    model().removeRedPackets(uuid);
    remove();
}

}  // namespace game
