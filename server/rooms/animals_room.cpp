/*
 * Runs a betting table whose result is a slot on a wheel, with a jackpot beside it. draw picks the
 * slot and decides whether the jackpot opens, onPaid feeds the jackpot from the stakes and pays
 * the shares, and announceSettlement tells the result and then, later, the shares. shares_ carries
 * the paid amounts from onPaid to announceSettlement, so onPaid has to come first. The jackpot and
 * the lists of winners live in one stored JSON record, which is read, changed and written back as
 * a whole.
 */
#include "rooms/animals_room.h"

#include "protocol/animals.h"
#include "protocol/fields.h"
#include "world.h"

namespace server {

namespace field = protocol::field;

namespace {

namespace rule = rules::animals;

using protocol::animals::Command;

constexpr double kResultDelay = 0.5;
/// The wheel turns for at most seven seconds, and a special round flashes for two and a half before.
constexpr double kSpinSeconds = 8;
constexpr double kSpecialSpinSeconds = 10.5;
/// The client shows the round's own result 1.5 s after it arrives; a share must come after that.
constexpr double kShareDelay = 2;
// Rolled for an ordinary animal on a spin that was not rigged; special animals never open the
// jackpot.
constexpr double kJackpotChance = 0.05;

// The key depends on neither the table nor its type, so all rooms of this class feed and empty the
// same jackpot.
constexpr const char* kKey = "animals_jackpot";
constexpr std::int64_t kJackpotFloor = 5'000'000;
constexpr std::int64_t kJackpotCeiling = 900'000'000;
constexpr int kFedPerMille = 20;    ///< Of every stake.
constexpr int kOpenedPercent = 30;  ///< Of the jackpot, when a round opens it.
constexpr Json::ArrayIndex kKeptRecords = 10;

/// Bots favour the groups, which win most often.
std::vector<double> appeal() {
    std::vector<double> weights;
    // The weight falls with the square root of the odds: odds of 4 weigh 0.5 and odds of 25 weigh
    // 0.2.
    for (int area = 0; area < rule::kAreas; ++area) weights.push_back(1 / std::sqrt(rule::ruleOf(area).odds));
    return weights;
}

// The flag is read back from the packet that draw built, so a Draw needs no extra field for it.
bool opensJackpot(const Json::Value& shown) {
    return intOf(shown, field::kOpenPot) == 1;
}

/// Newest first, at most kKeptRecords.
void prepend(Json::Value& list, const Json::Value& record) {
    Json::Value longer(Json::arrayValue);
    longer.append(record);
    // A list that is still null has nothing to iterate, so the first record simply starts it. With
    // ten kept already, the new one and the nine newest of the old remain.
    for (const Json::Value& kept : list) {
        if (longer.size() < kKeptRecords) longer.append(kept);
    }
    list = longer;
}

}  // namespace

AnimalsRoom::AnimalsRoom(World& world, int type)
    : BettingTable(world, type,
                   {.appeal = appeal(),
                    .outcomes = rule::allOutcomes(),
                    .prepareSeconds = 3,
                    .bettingSeconds = 20,
                    .restSeconds = 8},
                   kResultDelay) {
    on(Command::Jackpot, [this](int uid, const Json::Value&) { sendRecords(uid); });
}

CrowdTable::Draw AnimalsRoom::draw() {
    // The exchange empties rigged_, so a rigged spin serves for one round and the next is random
    // again.
    const std::optional<Spin> rigged = std::exchange(rigged_, {});
    const Spin spin = rigged.value_or(Spin{world_.random.between(0, rule::kSlots - 1), false});
    // rig takes any number, and the wheel is indexed with the result, so the slot is brought into
    // range here.
    const int slot = std::clamp(spin.slot, 0, rule::kSlots - 1);
    const rule::Animal animal = rule::kWheel[slot];
    const bool ordinary = rule::kindOf(animal) != rule::Kind::Special;
    // A rigged spin decides by its own flag and skips the roll. Even then a special animal keeps
    // the jackpot shut.
    const bool opens = ordinary && (rigged ? spin.opensJackpot : world_.random.chance(kJackpotChance));
    return {.returns = rule::returnsOf(animal),
            .shown = object({{field::kWinSeatid, slot}, {field::kWinAnimal, animal}, {field::kOpenPot, opens ? 1 : 0}}),
            .historyEntry = animal,
            .seconds = rule::isSpecial(animal) || opens ? kSpecialSpinSeconds : kSpinSeconds};
}

void AnimalsRoom::extend(Message message, Json::Value& body) {
    // Other messages pass through unchanged, and the stored record is not read for them.
    if (message != Message::Snapshot && message != Message::Result) return;
    body[field::kTotalPot] = static_cast<Json::Int64>(jackpot());
    body[field::kSharkTs] = secondsSince(lastShark_);
    body[field::kTongpeiTs] = secondsSince(lastAllPay_);
}

void AnimalsRoom::keepRoundUndoable() {
    BettingTable::keepRoundUndoable();
    // draw uses up rigged_, and the later steps of the round change the other three, so a rolled
    // back round must get all of them back. The jackpot's total is no member; it stands in the
    // stored record.
    world_.database.restoreOnRollback(lastShark_, lastAllPay_, rigged_, shares_);
}

// The shares are paid with the stakes, and shown after the result.
void AnimalsRoom::onPaid(const Draw& draw, const Settlement& /*settlement*/) {
    // The order matters: the stakes are fed in and stored first, so that the shares are reckoned
    // from the new total, then the shares are taken out, and last they are credited. With
    // 5,000,000 kept and 1,000,000 staked, 20,000 is added and an opening offers 30 per cent of
    // 5,020,000, which is 1,506,000.
    std::int64_t staked = 0;
    for (const auto& [uid, bets] : allBets()) staked += rules::sumOf(bets.gold);
    Json::Value kept = stored();
    // The multiplication comes before the division, so small stakes are rounded once, on their
    // sum: 49 gold in all feeds nothing, 50 feeds 1. What would pass the ceiling is dropped.
    kept["total_pot"] = static_cast<Json::Int64>(std::min(jackpot() + staked * kFedPerMille / 1000, kJackpotCeiling));
    store(kept);
    const std::map<int, std::int64_t> shares = opensJackpot(draw.shown) ? sharesOf(draw.returns) : decltype(shares){};
    std::int64_t promised = 0;
    for (const auto& [uid, share] : shares) promised += share;
    // jackpot() reads the total stored just above. Taking 1,506,000 from 5,020,000 leaves
    // 3,514,000, which is lifted back to the floor of 5,000,000.
    kept["total_pot"] = static_cast<Json::Int64>(std::max(jackpot() - promised, kJackpotFloor));
    store(kept);
    // payShares looks for the largest share and cannot do so in an empty map. An opened jackpot
    // may well have no shares, when nobody backed a winning area.
    if (!shares.empty()) payShares(shares);
    // Set in every round, also to an empty map, so nothing from an earlier round can be shown
    // again.
    shares_ = shares;
}

void AnimalsRoom::announceSettlement(const Draw& draw, const Settlement& settlement) {
    const int animal = intOf(draw.shown, field::kWinAnimal);
    // Both times are set before the base class announces, so that a result sent from there already
    // counts from this round.
    if (animal == rule::kShark) lastShark_ = world_.clock.now();
    if (animal == rule::kAllPay) lastAllPay_ = world_.clock.now();
    if (animal == rule::kShark) recordSharkWinners(draw.returns, settlement);

    // The result tells the jackpot as it stands with the shares paid.
    BettingTable::announceSettlement(draw, settlement);
    if (!shares_.empty())
        timers_.after(kShareDelay, [this, shares = std::exchange(shares_, {})] { announceShares(shares); });
}

// --- The jackpot

std::int64_t AnimalsRoom::jackpot() const {
    const Json::Value kept = stored();
    // Until a first total has been stored, the jackpot stands at its floor.
    return kept.isMember("total_pot") ? kept["total_pot"].asInt64() : kJackpotFloor;
}

std::map<int, std::int64_t> AnimalsRoom::sharesOf(const rules::Returns& returns) const {
    std::map<int, std::int64_t> backing;
    std::int64_t total = 0;
    for (const auto& [uid, bets] : allBets()) {
        for (int area = 0; area < std::ssize(returns); ++area) {
            // An area that merely gives the stake back does not count as won, and its backers get
            // no part of the jackpot for it.
            if (returns[area] <= rules::kReturned || bets.gold[area] <= 0) continue;
            backing[uid] += bets.gold[area];
            total += bets.gold[area];
        }
    }
    const std::int64_t opened = jackpot() * kOpenedPercent / 100;
    std::map<int, std::int64_t> shares;
    for (const auto& [uid, gold] : backing) {
        // total cannot be zero here, since each entry of backing came from a positive stake. Of
        // 1,506,000 opened, stakes of 300 and 100 get 1,129,500 and 376,500. Fractions are cut off
        // and stay in the jackpot, and a share that comes to nothing is left out.
        if (const std::int64_t share = opened * gold / total; share > 0) shares[uid] = share;
    }
    return shares;
}

void AnimalsRoom::payShares(const std::map<int, std::int64_t>& shares) {
    for (const auto& [uid, share] : shares) world_.wallet.credit(uid, Asset::Gold, share);
    // Read after onPaid has stored the reduced total, so writing the record back below keeps that
    // total.
    Json::Value kept = stored();
    // One record stands for the whole opening, that of the largest share; among equals the lowest
    // uid is taken, as the map is in that order. The map must not be empty.
    const auto& [uid, share] = *std::ranges::max_element(shares, {}, [](const auto& entry) { return entry.second; });
    prepend(kept["potinfo"], recordOf(uid, share));
    kept["number"] = intOf(kept, "number") + 1;
    store(kept);
}

void AnimalsRoom::announceShares(const std::map<int, std::int64_t>& shares) {
    // This runs from a timer, so the side and the gold are those of the moment of showing, not of
    // payment.
    for (const auto& [uid, share] : shares) {
        broadcast(Command::JackpotShare, object({{field::kUid, uid},
                                                 {field::kSideId, placeOf(uid).side},
                                                 {field::kMoney, world_.wallet.gold(uid)},
                                                 {field::kPotMoney, static_cast<Json::Int64>(share)}}));
    }
}

void AnimalsRoom::recordSharkWinners(const rules::Returns& returns, const Settlement& settlement) {
    Json::Value kept = stored();
    for (const auto& [uid, bets] : allBets()) {
        const bool backedTheShark = bets.gold[rule::kSharkArea] > 0 && returns[rule::kSharkArea] > rules::kReturned;
        if (!backedTheShark || !settlement.net.contains(uid)) continue;
        // The value is the player's net for the whole round, with the bets on other areas in it,
        // not the gain on the shark alone.
        prepend(kept["sharkinfo"], recordOf(uid, settlement.net.at(uid)));
        kept["shark_num"] = intOf(kept, "shark_num") + 1;
    }
    store(kept);
}

Json::Value AnimalsRoom::recordOf(int uid, std::int64_t value) const {
    // Name, avatar and level are written into the record as they are now; a later change of the
    // account does not reach it.
    const Account account = world_.accounts.get(uid);
    return object({{field::kUid, uid},
                   {field::kName, account.name},
                   {field::kSex, account.sex},
                   {field::kAvatar, account.avatarName()},
                   {field::kVlevelNew, account.vipLevel},
                   {field::kTs, static_cast<Json::Int64>(world_.clock.unixTime())},
                   {field::kValue, static_cast<Json::Int64>(value)}});
}

Json::Value AnimalsRoom::stored() const {
    Json::Value kept = world_.records.get(Records::kServer, kKey);
    // Callers ask for members by name, which jsoncpp refuses on an array or a string, so anything
    // but an object is replaced by an empty one.
    return kept.isObject() ? kept : object();
}

void AnimalsRoom::store(const Json::Value& kept) {
    // This overwrites the whole record, so callers must start from what stored() returns, or they
    // lose the fields they did not set.
    world_.records.set(Records::kServer, kKey, kept);
}

void AnimalsRoom::sendRecords(int uid) {
    const Json::Value kept = stored();
    const auto listOf = [&](const char* key) {
        // A list that has not been started is null; the client gets an empty array instead.
        return kept[key].isArray() ? kept[key] : Json::Value(Json::arrayValue);
    };
    send(uid, Command::JackpotRecords,
         object({{field::kPotinfo, listOf("potinfo")},
                 {field::kSharkinfo, listOf("sharkinfo")},
                 {field::kNumber, intOf(kept, "number")},
                 {field::kSharkNum, intOf(kept, "shark_num")}}));
}

int AnimalsRoom::secondsSince(double time) const {
    // Part seconds are cut off: 12.7 seconds are told as 12.
    return time < 0 ? -1 : static_cast<int>(world_.clock.now() - time);
}

}  // namespace server
