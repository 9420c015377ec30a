/*
 * Runs the endless round of a table where many bet against one bank: preparing, betting, showing,
 * resting, and preparing again. Each step calls `enter`, which sets the phase and the timer for
 * the next step. Stakes leave the wallets in `placeBet`, gather in `bets_` and `totals_`, are
 * settled in `pay` before the draw is shown, and are cleared in `conclude`. The first player to
 * join opens the table, and `prepare` closes it once nobody is left. Derived classes supply the
 * draw and the announcements.
 */
#include "rooms/crowd_table.h"

#include "protocol/fields.h"
#include "world.h"

namespace server {

namespace field = protocol::field;

namespace {

using protocol::kBankerTarget;
constexpr std::size_t kListedWinners = 3;
constexpr std::size_t kMadeUpRounds = 24;
constexpr double kBotBeat = 0.25;
// In seconds, like the beat above. Bets that fall within one beat go out as a single packet.
constexpr double kBetsBeat = 0.6;

}  // namespace

// Some members are built from others: `chairs_` takes its size from `game_` and `totals_` copies
// `noBets_`. The class has to declare them in that order.
CrowdTable::CrowdTable(World& world, int type, const SocialCommands& commands, Game game)
    : Table(world, type, commands),
      bank_(world),
      game_(std::move(game)),
      noBets_{rules::Stakes(areas()), std::vector<int>(areas())},
      totals_(noBets_),
      chairs_(game_.chairs),
      bettingTimers_(world.clock),
      steps_(world.database, timers_) {
    on(protocol::kLeave, [this](int uid, const Json::Value&) { expel(uid); });
    on(protocol::kStand.request, [this](int uid, const Json::Value&) { stand(uid); });
    on(protocol::kSit.request, [this](int uid, const Json::Value& request) {
        sit(uid, intOf(request, request.isMember("punto_id") ? "punto_id" : "side_id"));
    });
}

int CrowdTable::setting(std::string_view key) const {
    return intOf(world_.data["crowd_tables"], key);
}

// --- Coming and going

void CrowdTable::onJoin(int uid) {
    // The table opens first, so that the snapshot describes a running round.
    if (phase_ == Phase::Closed) open();
    sendSnapshot(uid);
}

// Bets stay on the table, and a banker sees the round out: the player may be back in a moment.
void CrowdTable::onLeave(int uid) {
    stand(uid);
    bank_.leaveQueue(uid);
}

// Starts directly with betting and announces nothing, since the player who joined gets a snapshot.
// The history is topped up with invented draws to 24 or to the number kept, whichever is less.
// Closing does not clear it, so a table that reopens goes on with what it had.
void CrowdTable::open() {
    while (history_.size() < std::min(kMadeUpRounds, game_.keptRounds)) remember(draw());
    hireBots();
    openBetting();
}

void CrowdTable::close() {
    // No next step is scheduled, so the table stands still until somebody joins.
    phase_ = Phase::Closed;
    bank_.reset();
    std::ranges::fill(chairs_, 0);
    for (const int bot : std::exchange(bots_, {})) world_.bots.release(bot);
}

// --- The round

void CrowdTable::enter(Phase phase, double seconds, Clock::Task next) {
    phase_ = phase;
    phaseEnd_ = world_.clock.now() + seconds;
    steps_.after(seconds, [this, next = std::move(next)] {
        // The state is noted before the step changes it, so that a rollback of the step can bring
        // it back.
        keepRoundUndoable();
        next();
    });
}

// Lists what the steps change in memory. A new field that a step alters has to be added here, or
// it would keep its new value when the database rolls back.
void CrowdTable::keepRoundUndoable() {
    world_.database.restoreOnRollback(phase_, phaseEnd_, oneAreaOnly_, bets_, totals_, betsChanged_, chairs_, history_,
                                      bots_);
    bank_.keepUndoable();
}

void CrowdTable::prepare() {
    if (members().empty()) return close();
    enter(Phase::Preparing, game_.prepareSeconds, [this] {
        openBetting();
        announceBetting();
    });

    const int former = bank_.holder();
    // The bank is told whether its holder is still around, either logged in here or a bot. A new
    // banker gives up their chair, as `sit` allows the banker none.
    if (bank_.passOn(has(former) || world_.bots.contains(former))) {
        stand(bank_.holder());
        announceBanker(former);
    }
    announcePreparation();
    letBotsMove();
}

void CrowdTable::openBetting() {
    // Settled once, before the betting opens, and then valid for the whole round.
    oneAreaOnly_ = takesOneAreaOnly();
    enter(Phase::Betting, game_.bettingSeconds, [this] { show(); });
    bettingTimers_.every(kBotBeat, [this] { letBotsBet(); });
    bettingTimers_.every(kBetsBeat, [this] { flushBets(); });
}

void CrowdTable::flushBets() {
    // The flag is cleared as it is read, so a beat without new bets sends nothing.
    if (std::exchange(betsChanged_, false)) announceBets();
}

void CrowdTable::show() {
    // The beats stop first, so that no bot bets after this. The last bets are then announced while
    // the phase is still Betting.
    bettingTimers_.cancel();
    flushBets();
    const Draw drawn = draw();
    // Paid before anything of it is shown: a restart hands back only the stakes of a round that was not dealt.
    const Settlement settlement = pay(drawn);
    // The phase changes before the announcement, which reports it. The closure keeps its own
    // copies of the draw and the settlement, as the locals are gone when it runs.
    enter(Phase::Showing, drawn.seconds, [this, drawn, settlement] { conclude(drawn, settlement); });
    announceDraw(drawn);
}

CrowdTable::Settlement CrowdTable::pay(const Draw& draw) {
    Settlement settlement;
    for (const auto& [uid, bets] : bets_) {
        // A payout can be below zero, when a loss exceeds the stake, and is then limited to the
        // gold the player still has. With a stake of 100, a payout of -500 and 300 left, `due` is
        // -300 and the net is -400, which the bank gains.
        const std::int64_t due =
            std::max<std::int64_t>(rules::payout(bets.gold, draw.returns), -world_.wallet.gold(uid));
        world_.wallet.settle(uid, type(), due);
        if (due < 0) world_.wallet.pay(uid, Asset::Gold, -due);

        // What is due includes the returned stake: 100 staked and 200 due is a net of 100, and
        // nothing due is a net of -100.
        const std::int64_t net = settlement.net[uid] = due - rules::sumOf(bets.gold);
        settlement.bankerNet -= net;
        world_.accounts.recordRound({uid, type(), net});
    }
    bank_.book(settlement.bankerNet);
    if (bank_.holder() != Bank::kHouse) world_.accounts.recordRound({bank_.holder(), type(), settlement.bankerNet});
    onPaid(draw, settlement);
    return settlement;
}

void CrowdTable::conclude(const Draw& draw, const Settlement& settlement) {
    // Resting begins before the result goes out, so the result carries that phase. The bets are
    // cleared last, and an override of `announceSettlement` can still read them.
    enter(Phase::Resting, game_.restSeconds, [this] { prepare(); });
    remember(draw);
    announceSettlement(draw, settlement);
    bets_.clear();
    oneAreaOnly_ = false;
    totals_ = noBets_;
}

void CrowdTable::remember(const Draw& draw) {
    history_.push_back(draw.historyEntry);
    if (history_.size() > game_.keptRounds) history_.pop_front();
}

// Adds the phases still to come to what is left of this one. With 5 seconds of rest and 3 of
// preparation, 2 seconds left mean 10 while showing, 5 while resting and 2 while preparing.
int CrowdTable::secondsToBetting() const {
    double seconds = phaseEnd_ - world_.clock.now();
    if (phase_ == Phase::Showing) seconds += game_.restSeconds;
    if (phase_ != Phase::Preparing) seconds += game_.prepareSeconds;
    return static_cast<int>(std::lround(seconds));
}

Json::Value CrowdTable::topWinners(const Settlement& settlement) const {
    std::vector<std::pair<int, std::int64_t>> ranked(settlement.net.begin(), settlement.net.end());
    // Equal results stay in the order of their uids, as the map lists them.
    std::ranges::stable_sort(ranked, std::greater{}, &std::pair<int, std::int64_t>::second);
    ranked.resize(std::min(ranked.size(), kListedWinners));
    return arrayOf(ranked, [this](const auto& entry) {
        return object({{field::kName, world_.accounts.get(entry.first).name}, {field::kValue, entry.second}});
    });
}

Json::Value CrowdTable::queueFor(int uid) const {
    Json::Value queue = bank_.describe(uid);
    queue[field::kBaseMoney] = intOf(venue(), field::kBaseMoney);
    return queue;
}

// --- Bets

CrowdTable::BetVerdict CrowdTable::placeBet(int uid, int area, std::optional<int> gold) {
    // The checks change nothing, so a refused bet leaves no trace. Taking the stake from the
    // wallet comes last, because it moves gold.
    if (phase_ != Phase::Betting) return BetVerdict::NotNow;
    if (uid == bank_.holder()) return BetVerdict::IsBanker;
    if (area < 0 || area >= areas()) return BetVerdict::NoSuchArea;
    // A total above the stake on this area means that another area is backed. With 100 on area 1,
    // area 2 is refused (100 > 0), but area 1 takes more (100 > 100 fails).
    if (oneAreaOnly_ && stakeOf(uid) > stakeOf(uid, area)) return BetVerdict::NoSuchArea;
    // The least chip is the least stake; a venue without chips takes none.
    const std::vector<int> chips = this->chips();
    if (!gold || chips.empty() || *gold < chips.front()) return BetVerdict::BadStake;
    if (world_.wallet.gold(uid) < setting("least_gold")) return BetVerdict::TooPoor;

    const int amount = *gold;
    rules::Stakes raised = totals_.gold;
    raised[area] += amount;
    // Both limits apply to the stakes of all players together with this one added. The bank must
    // be able to bear the worst outcome.
    if (raised[area] > setting("most_on_area") || rules::worstLoss(raised, game_.outcomes) > bank_.gold()) {
        return BetVerdict::OverLimit;
    }
    if (!world_.wallet.stake(uid, type(), amount)) return BetVerdict::TooDear;

    // A stake that is not stored, as on a full disk, is no bet either: it would be paid out without having been paid.
    const auto own = bets_.find(uid);
    // The old values are copied before the loop below changes them. A first bet is undone by
    // erasing the entry, since `pay` would record a round even for an empty one.
    world_.database.onRollback(
        [this, uid, totals = totals_, own = own != bets_.end() ? std::optional(own->second) : std::nullopt] {
            totals_ = totals;
            if (own) {
                bets_[uid] = *own;
            } else {
                bets_.erase(uid);
            }
        });
    for (Bets* bets : {&totals_, &bets_.try_emplace(uid, noBets_).first->second}) {
        bets->gold[area] += amount;
        ++bets->counts[area];
    }
    betsChanged_ = true;
    return BetVerdict::Accepted;
}

// The reference is to the live entry, which `conclude` removes; a caller that needs the bets for
// longer must copy them.
const CrowdTable::Bets& CrowdTable::betsOf(int uid) const {
    const auto found = bets_.find(uid);
    return found != bets_.end() ? found->second : noBets_;
}

// --- Chairs

void CrowdTable::sit(int uid, int chair) {
    const bool entitled =
        world_.accounts.get(uid).vipLevel >= setting("seat_vip") || world_.wallet.gold(uid) >= setting("seat_money");
    const bool free = chair >= 0 && chair < game_.chairs && chairs_[chair] == 0;
    // A request that fails is dropped without an answer. Nobody holds two chairs, and the banker
    // holds none.
    if (!entitled || !free || uid == bank_.holder() || placeOf(uid).side >= 0) return;
    chairs_[chair] = uid;
    broadcast(protocol::kSit.broadcast, recordOf(uid));
}

void CrowdTable::stand(int uid) {
    const int chair = placeOf(uid).side;
    if (uid == Bank::kHouse || chair < 0) return;
    chairs_[chair] = 0;
    broadcast(protocol::kStand.broadcast, object({{field::kUid, uid}, {field::kSideId, chair}, {"punto_id", chair}}));
}

Json::Value CrowdTable::chairList(const std::function<Json::Value(int)>& describe) const {
    Json::Value list(Json::arrayValue);
    for (int chair = 0; chair < game().chairs; ++chair) {
        // Empty chairs are left out, so an entry's position says nothing and each carries its
        // chair's number.
        if (chairs()[chair] == 0) continue;
        merge(list.append(describe(chairs()[chair])),
              object({{"occupied", 1}, {field::kSideId, chair}, {"punto_id", chair}}));
    }
    return list;
}

// The banker has seat 0 and everybody else -1; `side` is the chair, or -1 without one. Free chairs
// hold 0, so asking for uid 0 finds the first free chair.
Table::Place CrowdTable::placeOf(int uid) const {
    const auto chair = std::ranges::find(chairs_, uid);
    return {.seat = uid == bank_.holder() ? 0 : -1,
            .side = chair == chairs_.end() ? -1 : static_cast<int>(chair - chairs_.begin())};
}

int CrowdTable::targetOf(const Json::Value& request) const {
    const int target = intOf(request, field::kTargetSeatid);
    if (target == kBankerTarget) return bank_.holder();
    // A number out of range and an empty chair both give 0, meaning nobody.
    return target >= 0 && target < game_.chairs ? chairs_[target] : 0;
}

}  // namespace server
