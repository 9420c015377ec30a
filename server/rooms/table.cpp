#include "rooms/table.h"

#include "social/gifts.h"

namespace server {
namespace {

using protocol::kCharm;
using protocol::kGain;
using protocol::kGift;

constexpr int kFaces = 28;
constexpr std::size_t kLongestMessage = 512;

Json::Value with(Json::Value packet, const Json::Value& more) {
    merge(packet, more);
    return packet;
}

Json::Value aimOf(const Json::Value& request) {
    const bool namesChair = request.isMember("target_sideid");
    return object({{"target_seatid", intOf(request, "target_seatid")},
                   {"target_sideid", namesChair ? intOf(request, "target_sideid") : -1}});
}

}  // namespace

Table::Table(World& world, int type, const SocialCommands& commands) : Room(world, type), commands_(commands) {
    on(commands.chat.request, std::bind_front(&Table::say, this));
    on(commands.face.request, [this](int uid, const Json::Value& request) { pullFace(uid, intOf(request, "faceid")); });
    on(commands.magic.request, std::bind_front(&Table::throwMagic, this));
    on(commands.money.request, [this](int uid, const Json::Value&) { broadcastMoney(uid); });
    on(kGift.request, std::bind_front(&Table::sendGift, this));
    for (const auto& news : {kGain, kCharm}) {
        on(news.request,
           [this, news](int uid, const Json::Value& request) { relayGain(uid, request, news.broadcast); });
    }
}

void Table::chatter(int bot) {
    if (world_.random.chance(0.4)) return pullFace(bot, world_.random.between(1, kFaces));
    say(bot, object({{"text", world_.random.pick(memberOf(world_.data, "table_talk"))}}));
}

Json::Value Table::recordOf(int uid) {
    return with(world_.playerRecord(uid), about(uid));
}

int Table::piggyMoneyOf(int uid) const {
    return world_.bots.contains(uid) ? 0 : intOf(world_.answers.build(Answer::Status, uid, object()), "piggy_money");
}

const Json::Value& Table::magicPrices() const {
    return memberOf(world_.data, "magic_prices");
}

void Table::broadcastMoney(int uid) {
    announce(uid, commands_.money.broadcast, recordOf(uid));
}

Json::Value Table::about(int uid) const {
    const Account account = world_.accounts.get(uid);
    const Place place = placeOf(uid);
    return object({{"uid", uid},
                   {"name", account.name},
                   {"sex", account.sex},
                   {"vlevel_new", account.vipLevel},
                   {"money", world_.wallet.gold(uid)},
                   {"seatid", place.seat},
                   {"side_id", place.side},
                   {"punto_id", place.side}});
}

void Table::say(int uid, const Json::Value& request) {
    const std::string text = textOf(request, "text");
    const std::string voice = textOf(request, "voice");
    if (text.empty() || text.size() + voice.size() > kLongestMessage) return;
    announce(uid, commands_.chat.broadcast,
             with(about(uid), object({{"text", text}, {"voice", voice}, {"chatid", intOf(request, "chatid")}})));
}

void Table::pullFace(int uid, int faceId) {
    announce(uid, commands_.face.broadcast, with(about(uid), object({{"faceid", faceId}})));
}

void Table::throwMagic(int uid, const Json::Value& request) {
    const int kind = intOf(request, "type");
    const int target = targetOf(with(request, object({{"uid", uid}})));
    if (kind < 1 || kind > static_cast<int>(magicPrices().size()) || target == 0 || target == uid) return;

    world_.wallet.pay(uid, Asset::Gold, magicPrices()[kind - 1].asInt());
    Json::Value packet = with(about(uid), aimOf(request));
    packet["type"] = kind;
    announce(uid, commands_.magic.broadcast, packet);
    broadcastMoney(uid);
}

void Table::sendGift(int uid, const Json::Value& request) {
    const int target = targetOf(with(request, object({{"uid", uid}})));
    Gifts& gifts = world_.feature<Gifts>();
    const Json::Value& gift = gifts.give(uid, target, intOf(request, "gift_id"), true);

    Json::Value packet = with(about(uid), aimOf(request));
    merge(packet, object({{"gift_id", gift["id"]},
                          {"rich_add", gift["rich_add"]},
                          {"rich_count", world_.accounts.get(uid).riches},
                          {"target_uid", target},
                          {"target_money", world_.wallet.gold(target)},
                          {"charm_add", gift["charm_add"]},
                          {"target_charm_count", world_.accounts.get(target).charm}}));
    gifts.writeCounts(target, "target_gifts_", packet);
    announce(uid, kGift.broadcast, packet);
}

// The gain itself was booked where it was made. This only shows it, so the client's figure changes no balance.
void Table::relayGain(int uid, const Json::Value& request, int command) {
    const int value = intOf(request, "value");
    if (value > 0)
        announce(uid, command, with(about(uid), object({{"type", intOf(request, "type")}, {"value", value}})));
}

}  // namespace server
