/*
 * Keeps player-made packets as rows in one table and answers four web actions that list them, put
 * one up, try for one or take one back. Nothing runs on a timer: select() first marks packets past
 * their end as unclaimed, so whatever reads through it sees current states, and the bots move when
 * somebody opens the list of packets on offer. A stored packet goes from on offer to grabbed, or
 * to unclaimed and then taken back. The system's packet has no row; its state is one record per
 * player with the time of the next free try.
 */
#include "economy/new_year_packets.h"

#include "protocol/web.h"

namespace server {
namespace {

enum ListType { kListOnOffer = 1, kListMine, kListRecords };

// The client sends an index into this list as "gid", 0 to 5, so the order is part of the protocol.
constexpr std::array kSizes{100'000, 1'000'000, 5'000'000, 10'000'000, 50'000'000, 100'000'000};
using protocol::web::kPacketRefused;
// Set as the result code of a try that won nothing. Such a try is still answered in full, with the
// new balance, and is not a Refusal.
constexpr int kMissed = 101;
// The bots fill the offer up to this number, counting the players' packets too.
constexpr int kBotPackets = 7;
constexpr int kBotPauseSeconds = 30;
// The record's "due" is the unix time from which the next try at the system's packet is free.
constexpr const char* kFreeTry = "new_year_free";

const Install<NewYearPackets> install;

}  // namespace

NewYearPackets::NewYearPackets(World& world) : world_(world) {
    // The columns stand in the order of Packet's members. select() reads them by index and store()
    // writes them by position, so all three have to change together.
    world.database.run(
        "CREATE TABLE IF NOT EXISTS new_year_packets "
        "(id INT PRIMARY KEY, owner INT, gold INT, extra INT, tries INT, ends INT, status INT, winner INT)");
    world.web.on("RedPacketList",
                 [this](WebRequest& request) { return list(request.uid, intOf(request.param, "type")); });
    world.web.on("RedPacketGive",
                 [this](WebRequest& request) { return give(request.uid, intOf(request.param, "gid")); });
    world.web.on("RedPacketGet", [this](WebRequest& request) { return grab(request); });
    world.web.on("RedPacketReturn",
                 [this](WebRequest& request) { return takeBack(request.uid, intOf(request.param, "red_id")); });
}

// --- The actions

Json::Value NewYearPackets::list(int uid, int type) {
    const auto described = [this](const std::vector<Packet>& packets) {
        return arrayOf(packets, [this](const Packet& packet) { return describe(packet); });
    };
    // The owner sees packets in any state here, including unclaimed ones that can be taken back.
    if (type == kListMine) return described(select("owner = ?", {uid}));
    // The records are everybody's: the uid plays no part in this query.
    if (type == kListRecords) return described(select("status IN (?, ?)", {kGrabbed, kTakenBack}));
    // The bots move before the query, so the answer already shows what they put up and won.
    letBotsPlay();
    Json::Value packets = described(select("status = ?", {kOnOffer}));
    packets.append(describeSystemPacket(uid));
    return packets;
}

Json::Value NewYearPackets::give(int uid, int size) {
    // The size comes from the client and is checked before it is used as an index.
    if (size < 0 || size >= std::ssize(kSizes)) throw Refusal("没有这种红包");
    world_.wallet.pay(uid, Asset::Gold, kSizes[size]);
    putUp(uid, kSizes[size]);
    return object({{"cur_money", world_.wallet.gold(uid)}});
}

// Either branch charges for the try and leaves the prize in won, with 0 for a miss. The common end
// then credits it and reports the balance.
Json::Value NewYearPackets::grab(WebRequest& request) {
    const int uid = request.uid;
    const int id = intOf(request.param, "red_id");
    int won = 0;
    if (id == kSystemPacket) {
        won = tryForSystemPacket(uid);
    } else {
        // select() has just closed overdue packets, so one whose time ran out is not found even if
        // the client still shows it.
        const std::vector<Packet> found = select("id = ? AND status = ?", {id, kOnOffer});
        if (found.empty()) throw Refusal("来晚啦，这个红包已经没有了", kPacketRefused);
        if (found[0].owner == uid) throw Refusal("不能抢自己的压岁钱哦", kPacketRefused);
        // The price follows the packet's original gold, not what the misses have added, so it
        // stays the same however large the prize grows.
        if (!world_.wallet.debit(uid, Asset::Gold, priceOf(found[0].gold))) throw Refusal("金币不足", kPacketRefused);
        won = tryFor(found[0], uid);
    }
    world_.wallet.credit(uid, Asset::Gold, won);
    if (won == 0) request.ret = kMissed;
    return object({{"get_money", won}, {"cur_money", world_.wallet.gold(uid)}});
}

Json::Value NewYearPackets::takeBack(int uid, int id) {
    // Owner and state are part of the query. Once the row is stored as taken back, a second
    // request finds nothing and cannot be paid again.
    std::vector<Packet> found = select("id = ? AND owner = ? AND status = ?", {id, uid, kUnclaimed});
    if (found.empty()) throw Refusal("这个红包不能领回");
    Packet& packet = found[0];
    packet.status = kTakenBack;
    store(packet);
    // The owner also gets extra, which holds what the misses of others added.
    world_.wallet.credit(uid, Asset::Gold, packet.gold + packet.extra);
    return object({{"get_money", packet.gold + packet.extra}, {"cur_money", world_.wallet.gold(uid)}});
}

// --- The game

void NewYearPackets::putUp(int owner, int gold) {
    // Taking at least kSystemPacket as the last id makes stored packets start at 2, so none can
    // share the id of the system's packet.
    const auto last =
        std::max<std::int64_t>(world_.database.number("SELECT MAX(id) FROM new_year_packets"), kSystemPacket);
    store({.id = static_cast<int>(last) + 1,
           .owner = owner,
           .gold = gold,
           .ends = world_.clock.unixTime() + setting("open_seconds")});
}

// Works on its own copy and stores the whole row afterwards. With a price of 20 percent, two
// misses at a packet of 1,000,000 raise extra to 400,000, and the next winner gets 1,400,000. The
// winner's own price is not added.
int NewYearPackets::tryFor(Packet packet, int uid) {
    ++packet.tries;
    if (isLucky()) {
        packet.status = kGrabbed;
        packet.winner = uid;
    } else {
        // The cap keeps gold and extra together within the largest balance a purse can hold.
        packet.extra = std::min(packet.extra + priceOf(packet.gold), Wallet::kMostBalance - packet.gold);
    }
    store(packet);
    return packet.status == kGrabbed ? packet.gold + packet.extra : 0;
}

int NewYearPackets::tryForSystemPacket(int uid) {
    const int gold = setting("system_gold");
    // The free try wins without a draw. The next one is counted from the moment this one is used,
    // so free tries do not pile up, and paid tries leave the due time alone.
    if (secondsToFreeTry(uid) == 0) {
        world_.records.set(uid, kFreeTry, object({{"due", world_.clock.unixTime() + setting("free_every_seconds")}}));
        return gold;
    }
    if (!world_.wallet.debit(uid, Asset::Gold, priceOf(gold))) throw Refusal("金币不足", kPacketRefused);
    // A miss is not added to anything: this packet stays at its configured gold.
    return isLucky() ? gold : 0;
}

// They play on the house, and only while somebody looks.
void NewYearPackets::letBotsPlay() {
    const std::int64_t now = world_.clock.unixTime();
    // An empty list of bots has to stop here, because anyBot() picks from it.
    if (now < botsPlayedAt_ + kBotPauseSeconds || world_.bots.all().empty()) return;
    botsPlayedAt_ = now;
    const auto anyBot = [this] { return world_.random.pick(world_.bots.all()); };
    // With four packets on offer, three more are put up; with seven or more, none.
    for (auto open = select("status = ?", {kOnOffer}).size(); open < kBotPackets; ++open) {
        putUp(anyBot(), kSizes[world_.random.chance(0.7) ? 0 : 1]);
    }
    // Queried again so that the new packets take part. Players' packets are in the list as well,
    // and a bot can win one; its prize is then credited to nobody, since the result of tryFor() is
    // dropped.
    for (const Packet& packet : select("status = ?", {kOnOffer})) {
        if (world_.random.chance(0.3)) tryFor(packet, anyBot());
    }
}

// --- Storing and describing

std::vector<NewYearPackets::Packet> NewYearPackets::select(const std::string& condition,
                                                           std::initializer_list<SqlValue> values) {
    // Closes overdue packets before the read. The queries and updates elsewhere rely on this, as
    // no other code sets kUnclaimed.
    world_.database.run("UPDATE new_year_packets SET status = ? WHERE status = ? AND ends <= ?",
                        {kUnclaimed, kOnOffer, world_.clock.unixTime()});
    std::vector<Packet> packets;
    // The condition becomes part of the SQL text, so callers pass fixed text and hand their values
    // over through the placeholders.
    for (const Row& row : world_.database.run(
             "SELECT * FROM new_year_packets WHERE " + condition + " ORDER BY id DESC LIMIT 100", values)) {
        packets.push_back({row.integer(0), row.integer(1), row.integer(2), row.integer(3), row.integer(4), row.int64(5),
                           row.integer(6), row.integer(7)});
    }
    return packets;
}

void NewYearPackets::store(const Packet& packet) {
    const auto& [id, owner, gold, extra, tries, ends, status, winner] = packet;
    // The id is the primary key, so this inserts a new packet and overwrites a known one alike.
    world_.database.run("REPLACE INTO new_year_packets VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                        {id, owner, gold, extra, tries, ends, status, winner});
}

Json::Value NewYearPackets::describe(const Packet& packet) const {
    return object({{"id", packet.id},
                   {"uname", world_.accounts.get(packet.owner).name},
                   {"get_uname", packet.winner != 0 ? world_.accounts.get(packet.winner).name : ""},
                   {"is_sysconfig", 0},
                   {"is_free", 0},
                   {"status", packet.status},
                   {"pond", priceOf(packet.gold)},
                   {"money", packet.gold},
                   {"extra_money", packet.extra},
                   {"times", packet.tries},
                   {"next_time", std::max<std::int64_t>(packet.ends - world_.clock.unixTime(), 0)}});
}

// Here "next_time" counts down to the player's free try, while in describe() it counts down to the
// packet's end.
Json::Value NewYearPackets::describeSystemPacket(int uid) const {
    return object({{"id", kSystemPacket},
                   {"uname", "财神爷"},
                   {"is_sysconfig", 1},
                   {"is_free", secondsToFreeTry(uid) == 0 ? 1 : 0},
                   {"status", static_cast<int>(kOnOffer)},
                   {"pond", priceOf(setting("system_gold"))},
                   {"money", setting("system_gold")},
                   {"next_time", secondsToFreeTry(uid)}});
}

std::int64_t NewYearPackets::secondsToFreeTry(int uid) const {
    // A due time in the past gives 0, which the callers read as "free now".
    return std::max<std::int64_t>(int64Of(world_.records.get(uid, kFreeTry), "due") - world_.clock.unixTime(), 0);
}

}  // namespace server
