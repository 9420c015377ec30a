/*
 * Holds the open packets in memory by id and hands out random shares of them. A packet starts with
 * a player's command, a paid fireworks order or the bots' timer, and unless a room catches it, it
 * passes through offer(), which announces it to the whole hall. Two timers then follow it: the
 * bots take half of the remaining shares, and later the packet is closed. Gold still in it at that
 * point is credited to nobody.
 */
#include "economy/red_packets.h"

#include "economy/payments.h"
#include "protocol/fields.h"
#include "protocol/hall.h"
#include "rooms/room.h"

namespace server {

namespace field = protocol::field;

namespace {

using protocol::HallCommand;
using protocol::HallMessage;

constexpr int kLeastGold = 10'000;
constexpr int kMostGold = 1'000'000;
constexpr int kMostShares = 100;
constexpr double kBotsGrabAfter = 3;
// Has to stay longer than kBotsGrabAfter, or the bots would find the packet already closed.
constexpr double kOpenSeconds = 15;
constexpr double kBotSendsEvery = 150;
constexpr int kBotGold = 100'000;
constexpr int kBotShares = 10;
// An order of 30 yuan scatters 300,000 gold. Orders stop at 100,000 yuan, which makes
// 1,000,000,000 and still fits an int.
constexpr int kFireworksGoldPerYuan = 10'000;
constexpr int kFireworksShares = 20;

const Install<RedPackets> install;

}  // namespace

// A seed in the options makes the shares and the bots' choices repeatable.
RedPackets::RedPackets(World& world)
    : world_(world), random_(world.options.seed.value_or(std::random_device()())), timers_(world.clock) {
    world.hall.on(HallCommand::SendRedPacket, std::bind_front(&RedPackets::send, this));
    world.hall.on(HallCommand::GrabRedPacket,
                  [this](int uid, const Json::Value& request) { grab(uid, intOf(request, field::kRedUuid)); });
    world.events.on<OrderPaid>([this](const OrderPaid& order) {
        if (order.kind != PayKind::Fireworks) return;
        // Nothing is debited for this packet: it comes on top of the diamonds that the order
        // bought.
        offer({.sender = order.uid,
               .gold = order.yuan * kFireworksGoldPerYuan,
               .shares = kFireworksShares,
               .fireworks = world_.feature<Payments>().fireworksTier(order.yuan)});
    });
    timers_.every(kBotSendsEvery, [this] { letBotSend(); });
}

int RedPackets::offer(const Packet& packet) {
    const int id = ++lastId_;
    // A packet whose gold is not stored is offered to nobody.
    world_.database.restoreOnRollback(open_);
    open_[id] = {packet};
    // The timers keep the id and not a reference, because the packet may be gone when they fire.
    // Erasing an id that is no longer there does nothing.
    timers_.after(kBotsGrabAfter, [this, id] { letBotsGrab(id); });
    timers_.after(kOpenSeconds, [this, id] { open_.erase(id); });
    world_.hall.broadcast(HallMessage::RedPacketOffered,
                          object({{field::kRedUuid, id},
                                  {field::kUid, packet.sender},
                                  {field::kName, world_.accounts.get(packet.sender).name},
                                  {field::kAmount, packet.gold},
                                  {field::kSize, packet.shares},
                                  {field::kVeneu, packet.venue},
                                  {field::kTid, packet.table},
                                  {field::kTag, packet.fireworks}}));
    return id;
}

void RedPackets::send(int uid, const Json::Value& request) {
    const Packet packet{uid, intOf(request, field::kAmount), intOf(request, field::kSize),
                        intOf(request, field::kVeneu), intOf(request, field::kTid)};
    const bool fits =
        packet.gold >= kLeastGold && packet.gold <= kMostGold && packet.shares >= 1 && packet.shares <= kMostShares;
    // The debit is tried only for a packet within the limits, so a refused one costs nothing. Bad
    // limits and a short purse get the same answer.
    if (!fits || !world_.wallet.debit(uid, Asset::Gold, packet.gold))
        return world_.hall.send(uid, HallMessage::RedPacketRefused);
    // A room of the named venue where the player sits may catch the packet. It is then not offered
    // in the hall, though its gold has been paid. Venue 0 skips this.
    for (Room* room : world_.rooms()) {
        const bool here = packet.venue != 0 && room->type() == packet.venue && room->has(uid);
        if (here && room->catchRedPacket(uid, packet.gold, packet.shares)) return;
    }
    world_.hall.send(uid, HallMessage::RedPacketSent, object({{field::kMoney, world_.wallet.gold(uid)}}));
    offer(packet);
}

void RedPackets::grab(int uid, int id) {
    const auto found = open_.find(id);
    // No such packet, no shares left and a second try by the same player all get the same answer.
    if (found == open_.end() || found->second.shares == 0 || found->second.takers.contains(uid)) {
        return world_.hall.send(uid, HallMessage::RedPacketGone);
    }
    // A share that the disk refused stays in the packet, and the player may still take one.
    world_.database.restoreOnRollback(open_);
    found->second.takers.insert(uid);
    const int gold = takeShare(found->second);
    world_.wallet.credit(uid, Asset::Gold, gold);
    world_.hall.send(uid, HallMessage::RedPacketGrabbed,
                     object({{field::kMoney, world_.wallet.gold(uid)}, {field::kRobMoney, gold}}));
}

/// Between a half and one and a half of an even share; the last is whatever is left.
int RedPackets::takeShare(Packet& packet) {
    // The even share is worked out anew from what is left. With 100,000 in 10 shares the first
    // draw is 5,000 to 15,000; if it takes 15,000, the next even share is 85,000 / 9 = 9,444 and
    // the draw 4,722 to 14,166. With two or more shares left a draw takes at most three quarters
    // of the gold, so something remains for the last.
    const int even = packet.gold / packet.shares;
    const int gold = --packet.shares == 0 ? packet.gold : random_.between(even / 2, even * 3 / 2);
    packet.gold -= gold;
    return gold;
}

// What the bots take leaves the game: their purses are topped up whenever they are hired.
void RedPackets::letBotsGrab(int id) {
    const auto found = open_.find(id);
    // Gone with the transaction that offered it.
    if (found == open_.end()) return;
    Packet& packet = found->second;
    // The count is fixed before the loop, since takeShare() lowers packet.shares. Of 17 shares
    // left the bots take 8, and a single last share is left to the players.
    for (int taken = packet.shares / 2; taken > 0; --taken) takeShare(packet);
}

void RedPackets::letBotSend() {
    // The timer keeps running, but a bot sends only while some room has a member. Its packet is
    // not paid from any purse.
    const bool watched = std::ranges::any_of(world_.rooms(), [](const Room* room) { return !room->members().empty(); });
    if (watched && !world_.bots.all().empty()) offer({random_.pick(world_.bots.all()), kBotGold, kBotShares});
}

}  // namespace server
