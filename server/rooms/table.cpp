/*
 * Handles what players do at a table beside the game. The constructor ties each request number to
 * a handler, which builds its packet from about(), the sender's identity, gold and place, adds the
 * command's own fields and passes it to announce(). Subclasses decide through placeOf() and
 * targetOf() where players are and whom a request means. Magic items and gifts are booked before
 * they are announced, so the packets carry the balances that result.
 */
#include "rooms/table.h"

#include "protocol/fields.h"
#include "social/gifts.h"

namespace server {

namespace field = protocol::field;

namespace {

using protocol::kCharm;
using protocol::kGain;
using protocol::kGift;

constexpr int kFaces = 28;
constexpr std::size_t kLongestMessage = 512;

// The packet is taken by value, so the caller's request stays unchanged.
Json::Value with(Json::Value packet, const Json::Value& more) {
    merge(packet, more);
    return packet;
}

Json::Value aimOf(const Json::Value& request) {
    // A request that names no side chair goes out with -1, the value that Place has for somebody
    // on none, because 0 could be read as a chair.
    const bool namesChair = request.isMember(field::kTargetSideid);
    return object({{field::kTargetSeatid, intOf(request, field::kTargetSeatid)},
                   {field::kTargetSideid, namesChair ? intOf(request, field::kTargetSideid) : -1}});
}

}  // namespace

Table::Table(World& world, int type, const SocialCommands& commands) : Room(world, type), commands_(commands) {
    on(commands.chat.request, std::bind_front(&Table::say, this));
    on(commands.face.request,
       [this](int uid, const Json::Value& request) { pullFace(uid, intOf(request, field::kFaceid)); });
    on(commands.magic.request, std::bind_front(&Table::throwMagic, this));
    on(commands.money.request, [this](int uid, const Json::Value&) { broadcastMoney(uid); });
    on(kGift.request, std::bind_front(&Table::sendGift, this));
    for (const auto& news : {kGain, kCharm}) {
        // The handler outlives the loop and its list, so it holds a copy of the news and not a
        // reference.
        on(news.request,
           [this, news](int uid, const Json::Value& request) { relayGain(uid, request, news.broadcast); });
    }
}

void Table::chatter(int bot) {
    // Four times in ten the bot pulls a face, otherwise it says a random line of the data file.
    // Both take the same path as a player's request, so a line over the length limit is dropped.
    if (world_.random.chance(0.4)) return pullFace(bot, world_.random.between(1, kFaces));
    say(bot, object({{field::kText, world_.random.pick(memberOf(world_.data, "table_talk"))}}));
}

Json::Value Table::recordOf(int uid) {
    return with(world_.playerRecord(uid), about(uid));
}

int Table::piggyMoneyOf(int uid) const {
    // Bots count as having nothing in it, which also saves building a status answer for them.
    return world_.bots.contains(uid) ? 0 : intOf(world_.answers.build(Answer::Status, uid, object()), "piggy_money");
}

const Json::Value& Table::magicPrices() const {
    return memberOf(world_.data, "magic_prices");
}

void Table::broadcastMoney(int uid) {
    announce(uid, commands_.money.broadcast, recordOf(uid));
}

// The gold is read from the wallet at the time of the call, so a handler that books something must
// do so before it calls this. Seat and side are both -1 for somebody who has neither.
Json::Value Table::about(int uid) const {
    const Account account = world_.accounts.get(uid);
    const Place place = placeOf(uid);
    return object({{field::kUid, uid},
                   {field::kName, account.name},
                   {field::kSex, account.sex},
                   {field::kVlevelNew, account.vipLevel},
                   {field::kMoney, world_.wallet.gold(uid)},
                   {field::kSeatid, place.seat},
                   {field::kSideId, place.side},
                   {field::kPuntoId, place.side}});
}

void Table::say(int uid, const Json::Value& request) {
    const std::string text = textOf(request, field::kText);
    const std::string voice = textOf(request, field::kVoice);
    // The limit is in bytes and covers both fields together: 400 of text and 112 of voice pass,
    // one more byte drops the message without an answer. Voice without text is dropped too.
    if (text.empty() || text.size() + voice.size() > kLongestMessage) return;
    announce(
        uid, commands_.chat.broadcast,
        with(about(uid),
             object({{field::kText, text}, {field::kVoice, voice}, {field::kChatid, intOf(request, field::kChatid)}})));
}

void Table::pullFace(int uid, int faceId) {
    announce(uid, commands_.face.broadcast, with(about(uid), object({{field::kFaceid, faceId}})));
}

void Table::throwMagic(int uid, const Json::Value& request) {
    const int kind = intOf(request, field::kType);
    // The sender's uid is put into the request because targetOf() expects to find it there.
    const int target = targetOf(with(request, object({{field::kUid, uid}})));
    // Kinds count from 1 but the prices from 0, so kind 3 costs the price at index 2. A throw at
    // nobody or at oneself ends here, before anything is paid.
    if (kind < 1 || kind > static_cast<int>(magicPrices().size()) || target == 0 || target == uid) return;

    world_.wallet.pay(uid, Asset::Gold, magicPrices()[kind - 1].asInt());
    Json::Value packet = with(about(uid), aimOf(request));
    packet[field::kType] = kind;
    announce(uid, commands_.magic.broadcast, packet);
    broadcastMoney(uid);
}

void Table::sendGift(int uid, const Json::Value& request) {
    const int target = targetOf(with(request, object({{field::kUid, uid}})));
    Gifts& gifts = world_.feature<Gifts>();
    // The gift is given first, since the riches, gold and charm in the packet below are read
    // afterwards and must include it.
    const Json::Value& gift = gifts.give(uid, target, intOf(request, field::kGiftId), true);

    Json::Value packet = with(about(uid), aimOf(request));
    merge(packet, object({{field::kGiftId, gift["id"]},
                          {field::kRichAdd, gift["rich_add"]},
                          {field::kRichCount, world_.accounts.get(uid).riches},
                          {field::kTargetUid, target},
                          {field::kTargetMoney, world_.wallet.gold(target)},
                          {field::kCharmAdd, gift["charm_add"]},
                          {field::kTargetCharmCount, world_.accounts.get(target).charm}}));
    gifts.writeCounts(target, "target_gifts_", packet);
    announce(uid, kGift.broadcast, packet);
}

// The gain itself was booked where it was made. This only shows it, so the client's figure changes no balance.
void Table::relayGain(int uid, const Json::Value& request, int command) {
    const int value = intOf(request, field::kValue);
    // A gain of zero or less is not shown.
    if (value > 0)
        announce(uid, command,
                 with(about(uid), object({{field::kType, intOf(request, field::kType)}, {field::kValue, value}})));
}

}  // namespace server
