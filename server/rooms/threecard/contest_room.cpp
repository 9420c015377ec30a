/*
 * Runs a room around a single card table, where spectators bet on which seat wins. A cycle of
 * timed phases drives it: prepare, openBets, closeBets, deal and settle, each using enter to
 * schedule the next, except that deal waits for the hand to end. Side bets gather in pool_ through
 * placeBet, are paid by payBets once the hand is decided, and are taken out by settle, so payBets
 * has to run first. The cycle stops when prepare finds no members, and starts again with the next
 * one to join.
 */
#include "rooms/threecard/contest_room.h"
#include "protocol/fields.h"
#include "rooms/stake.h"

#include <utility>

namespace server::threecard {

namespace field = protocol::field;

using namespace rules;

namespace {

// Each leaves the client time for what it shows.
constexpr double kArrivalSeconds = 2;
constexpr double kReadySeconds = 2.5;
constexpr double kClosingSeconds = 1.5;
// The small talk and the thanks are timed from the same moment and have to fit into this rest.
constexpr double kRestSeconds = 8;
constexpr double kOnlookerSeconds = 0.9;
/// Into the showdown.
constexpr double kThanksSeconds = 2.5;
/// Into the bets, when the settlement has gone.
constexpr double kBoxSeconds = 3;

constexpr std::size_t kRoundsKept = 10;
/// The client opens the road map whenever it gets one, so it does not get one for every hand.
constexpr int kHandsBetweenRoadMaps = 5;

// placeBet refuses every amount that is not listed here.
constexpr std::array kSideChips{10'000, 100'000, 500'000, 1'000'000, 5'000'000};
// Weights for the chips above, index by index, so both arrays need the same length. They add up to
// 100; the largest chip has weight 0 and is left to people.
constexpr std::array kChipAppeal{70, 26, 3, 1, 0};

/// A mark of the road map.
enum Outcome { kWon, kFolded, kBeaten, kAbsent };

/// What a treasure box may hold; `type` is the picture that the client shows.
struct Treasure {
    int type;
    Asset asset;
    int least;
    int most;
};
constexpr std::array kTreasures{Treasure{1, Asset::Diamonds, 1, 5},   Treasure{2, Asset::Gold, 2'000, 20'000},
                                Treasure{3, Asset::Tickets, 1, 10},   Treasure{5, Asset::ForbiddenCard, 1, 1},
                                Treasure{6, Asset::ChangeCard, 1, 1}, Treasure{7, Asset::DoubleCard, 1, 1}};
/// A bot that wins gives its backers this share of their stake on it.
constexpr int kThanksPerMille = 50;
constexpr int kLeastThanks = 1'000;

}  // namespace

// The onlookers' timer is kept apart from timers_, so that closeBets can stop it without touching
// the phase that is pending.
ContestRoom::ContestRoom(World& world, int type)
    : ThreeCardRoom(world, type, ContestMessage::OwnFlop), onlookers_(world.clock) {
    HandTerms terms = venueTerms();
    terms.firstCharge = setting("first_charge");
    terms.multipliesGains = true;
    // The terms must be complete by now, as the table gets its own copy. With WholeRoom,
    // spectators hear what the table tells as well as the players.
    table_ = std::make_unique<CardTable>(*this, terms, CardTable::Audience::WholeRoom);

    on(ContestRequest::SideBet, std::bind_front(&ContestRoom::answerBet, this));
    on(ContestRequest::QueueList,
       [this](int uid, const Json::Value&) { send(uid, ContestMessage::QueueList, queueFor(uid)); });
    on(ContestRequest::Apply, [this](int uid, const Json::Value&) { apply(uid); });
    on(ContestRequest::StepDown, [this](int uid, const Json::Value&) { stepDown(uid); });
    on(ContestRequest::TakeChair,
       [this](int uid, const Json::Value& request) { takeChair(uid, intOf(request, field::kSideId)); });
    on(ContestRequest::LeaveChair, [this](int uid, const Json::Value&) { leaveChair(uid); });
}

// A share for each of the others here, as far as the packet goes; the bots around the table, whose purses are topped
// up whenever they are hired, have whatever is left.
bool ContestRoom::catchRedPacket(int sender, int gold, int shares) {
    // Nothing is debited here; the sender is just told the balance as it stands.
    send(sender, ContestMessage::RewardSent, object({{field::kMoney, world_.wallet.gold(sender)}}));
    const std::string name = world_.accounts.get(sender).name;
    int left = shares;
    for (const int uid : members()) {
        if (uid == sender || left <= 0) continue;
        // The last share takes what the division leaves over: 1,000 gold in 3 shares gives 333,
        // 333 and 334. With no shares at all, the test above skips everybody before anything is
        // divided.
        const int share = --left == 0 ? gold - gold / shares * (shares - 1) : gold / shares;
        reward(uid, share, name);
    }
    return true;
}

// The credit comes first because the message carries the new balance.
void ContestRoom::reward(int uid, int gold, const std::string& giver) {
    world_.wallet.credit(uid, Asset::Gold, gold);
    send(uid, ContestMessage::RewardReceived,
         object({{field::kMoney, world_.wallet.gold(uid)}, {field::kPrize, gold}, {field::kTargetName, giver}}));
}

void ContestRoom::onJoin(int uid) {
    // Opened before the snapshot is sent, so that the first visitor already sees bots in the
    // seats.
    if (phase_ == Phase::Closed) open();
    sendSnapshot(uid);
    // Somebody who comes back with bets in the pool is spared the road map, which would open over
    // the table.
    if (pool_.of(uid).total() == 0) sendHistory(uid);
}

void ContestRoom::sendSnapshot(int uid) {
    Json::Value snapshot = table_->snapshot(uid);
    merge(snapshot, object({{field::kState, static_cast<int>(phase_)},
                            {field::kBettingTimerStamp, setting("betting_seconds")},
                            {field::kBettingType, setting("betting_type")},
                            {field::kSeatMoney, setting("seat_money")},
                            {field::kSeatVip, setting("seat_vip")},
                            {field::kTotalMoney, pool_.all().total()},
                            {field::kSides, sides([this](int occupant) {
                                 Json::Value side = table_->recordOf(occupant);
                                 side[field::kBetCount] = arrayOf(pool_.of(occupant).chips);
                                 return side;
                             })}}));
    // The stakes on a seat are the same for every viewer, except kBuyTotalBet, which is the
    // viewer's own part.
    for (Json::Value& player : snapshot[field::kPlayers]) {
        const int seat = intOf(player, field::kSeatid);
        merge(player, object({{field::kBetMoney, pool_.all().gold[seat]},
                              {field::kBetCount, pool_.all().chips[seat]},
                              {field::kBuyTotalBet, pool_.of(uid).gold[seat]}}));
    }
    send(uid, Message::Snapshot, snapshot);
    // A snapshot does not hold a spectator's gold, which may have changed while the connection was down.
    send(uid, protocol::kThreeCardSocial.money.broadcast, recordOf(uid));
    if (Hand* hand = table_->hand()) hand->catchUp(uid);
}

void ContestRoom::open() {
    for (int seat = 0; seat < kTableSeats; ++seat) table_->seatBot(seat, setting("limit_money"));
    fillChairs();
    enter(Phase::Waiting, kArrivalSeconds, &ContestRoom::prepare);
}

// No further phase is scheduled, so the room rests until onJoin finds it Closed.
void ContestRoom::close() {
    for (const int seat : table_->occupiedSeats()) table_->vacate(seat);
    for (const int uid : chairs_) leaveChair(uid);
    queue_.clear();
    steppingDown_.clear();
    phase_ = Phase::Closed;
}

// A timer that is already pending is not cancelled. Each phase must therefore be entered by one
// path only, or two cycles would run side by side.
void ContestRoom::enter(Phase phase, double seconds, void (ContestRoom::*next)()) {
    phase_ = phase;
    timers_.after(seconds, std::bind_front(next, this));
}

void ContestRoom::prepare() {
    if (members().empty()) return close();
    enter(Phase::Waiting, kReadySeconds, &ContestRoom::openBets);
    // Seats and chairs change before the broadcast, so that it names the new occupants.
    changeSeats();
    fillChairs();
    broadcast(Message::PreReady, object({{field::kSeatids, arrayOf(table_->occupiedSeats())}}));
    for (int seat = 0; seat < kTableSeats; ++seat) {
        // The delays run from 0.3 to 2 seconds, so all marks are set before the bets open at 2.5.
        // They are for show: deal does not ask who is ready.
        timers_.after(world_.random.real(0.3, kReadySeconds - 0.5), [this, seat] { table_->markReady(seat); });
    }
}

void ContestRoom::openBets() {
    enter(Phase::BetsOpen, setting("betting_seconds"), &ContestRoom::closeBets);
    broadcast(ContestMessage::BetsOpen, object({{field::kSeatids, arrayOf(table_->occupiedSeats())},
                                                {field::kBettingType, setting("betting_type")},
                                                {field::kTotalMoney, 0}}));
    timers_.after(kBoxSeconds, [this] { giveBox(); });
    // handsPlayed_ is raised in settle, so the road map goes out after hands 1, 6, 11 and so on.
    if (handsPlayed_ % kHandsBetweenRoadMaps == 1) {
        for (const int uid : members()) sendHistory(uid);
    }
    onlookers_.every(kOnlookerSeconds, [this] {
        letOnlookersBet();
        broadcast(ContestMessage::AllBets, betsReport());
    });
}

bool ContestRoom::placeBet(int uid, int seat, int amount) {
    // The occupied seat is tested first of all; that also keeps a wrong seat number from reaching
    // the pool's arrays.
    const bool valid = table_->at(seat) != 0 && std::ranges::count(kSideChips, amount) > 0 && pool_.hasRoomFor(amount);
    if (phase_ != Phase::BetsOpen || !valid) return false;
    // The crowd has no purse and no seat, so its bets skip the wallet and the rules for members.
    if (uid != SidePool::kCrowd) {
        const SidePool::Bets own = pool_.of(uid);
        // With betting type 1 a player may back one seat only. Whoever has 10,000 on seat 2 may
        // add to it, but on seat 3 the total of 10,000 differs from the 0 there, and the bet is
        // refused. A first bet compares 0 with 0 and passes.
        const bool backsAnother = setting("betting_type") == 1 && own.total() != own.gold[seat];
        // wallet.stake comes last, because it takes the gold: no later test may refuse the bet.
        if (backsAnother || table_->seatOf(uid) >= 0 || !world_.wallet.stake(uid, type(), amount)) return false;
    }
    // A stake that is not stored is in no pool: it would share in the prize without having been paid.
    world_.database.restoreOnRollback(pool_);
    pool_.add(uid, seat, amount);
    return true;
}

void ContestRoom::answerBet(int uid, const Json::Value& request) {
    const int seat = intOf(request, field::kSeatid);
    const std::optional<int> chip = stakeIn(request, field::kBetType);
    if (!chip || !placeBet(uid, seat, *chip)) return send(uid, ContestMessage::BetRefused);
    // Sent after the bet is in the pool, so these totals include it.
    send(uid, ContestMessage::OwnBet,
         object({{field::kSeatid, seat},
                 {field::kSideId, placeOf(uid).side},
                 {field::kBuyTotalBet, pool_.of(uid).gold[seat]},
                 {field::kBetCount, pool_.of(uid).chips[seat]},
                 {field::kBetMoney, pool_.all().gold[seat]},
                 {"total_count", pool_.all().chips[seat]},
                 {field::kTotalMoney, pool_.all().total()},
                 {field::kMoney, world_.wallet.gold(uid)},
                 {field::kPiggyMoney, piggyMoneyOf(uid)}}));
}

void ContestRoom::letOnlookersBet() {
    Random& random = world_.random;
    // The seat is drawn from all of them, empty ones too; placeBet drops a bet on an empty seat,
    // so a round may bring fewer bets than were drawn.
    const auto bet = [&](int uid) {
        placeBet(uid, random.between(0, kTableSeats - 1), kSideChips[random.weighted(kChipAppeal)]);
    };
    for (int bets = random.between(5, 10); bets > 0; --bets) bet(SidePool::kCrowd);
    for (const int uid : chairs_) {
        // Only bots in the side chairs are played for, each with one chance in four per round.
        if (world_.bots.contains(uid) && random.chance(0.25)) bet(uid);
    }
}

Json::Value ContestRoom::betsReport() const {
    const auto onSeat = [this](int seat) {
        return object({{field::kSeatid, seat},
                       {field::kBetMoney, pool_.all().gold[seat]},
                       {field::kBetCount, pool_.all().chips[seat]}});
    };
    return object({{field::kTotalMoney, pool_.all().total()},
                   {field::kBets, arrayOf(table_->occupiedSeats(), onSeat)},
                   {field::kSides, sides([this](int uid) {
                        return object({{field::kBetCount, arrayOf(pool_.of(uid).chips)}});
                    })}});
}

void ContestRoom::closeBets() {
    // Stopped before the last report, which also brings everybody the bets placed since the
    // previous round, up to 0.9 seconds ago.
    onlookers_.cancel();
    enter(Phase::BetsClosed, kClosingSeconds, &ContestRoom::deal);
    broadcast(ContestMessage::AllBets, betsReport());
    broadcast(ContestMessage::BetsClosed, betsReport());
}

void ContestRoom::deal() {
    // The old phase is kept for the rollback below, so that a hand that was not stored leaves the
    // room as it was before the deal.
    const Phase before = std::exchange(phase_, Phase::Playing);
    if (table_->startHand(std::bind_front(&ContestRoom::settle, this), false,
                          std::bind_front(&ContestRoom::payBets, this))) {
        // Antes that the disk refused dealt nothing: the room deals again in a moment.
        return world_.database.onRollback([this, before] {
            phase_ = before;
            timers_.after(Hand::kRetrySeconds, [this] { deal(); });
        });
    }

    // Refunds that the disk refused are owed still, and the bets stay in the pool for the next hand.
    world_.database.restoreOnRollback(pool_);
    // Fewer than two seats could pay the ante, so there is no winner to bet on, and the stakes go
    // back.
    for (const int uid : std::exchange(pool_, {}).bettors()) world_.wallet.refund(uid, type());
    enter(Phase::Waiting, kArrivalSeconds, &ContestRoom::prepare);
    // Sent after the pool is emptied and the phase changed, so that the screens show no bets.
    for (const int uid : members()) sendSnapshot(uid);
}

void ContestRoom::settle(int winner, Json::Value report) {
    enter(Phase::Settled, kRestSeconds, &ContestRoom::prepare);
    timers_.after(kRestSeconds / 4, [this] { table_->smallTalk(); });
    remember(table_->lastPlay(), winner);

    // The pool is taken out whole: the next hand starts with an empty one, while the results and
    // the thanks still work from this copy.
    const SidePool pool = std::exchange(pool_, {});
    const auto resultOf = [&](int uid) {
        return object({{field::kMoney, world_.wallet.gold(uid)},
                       {field::kExp, world_.wallet.balance(uid, Asset::Experience)},
                       {field::kPrize, pool.prizeOf(uid, winner)},
                       {field::kWin, pool.prizeOf(uid, winner)},
                       {field::kLose, pool.of(uid).total()}});
    };
    merge(report, object({{field::kSides, sides(resultOf)},
                          {field::kTotalMoney, 0},
                          {field::kAwardsNumbers, pool.all().chips[winner]},
                          {"play_number", ++handsPlayed_}}));
    broadcast(Message::HandEnd, report);
    for (const int uid : pool.bettors()) send(uid, ContestMessage::OwnResult, resultOf(uid));
    // The winner's uid is taken now, as the seat may have changed hands by the time the timer
    // fires.
    timers_.after(kThanksSeconds, [this, pool, winner, uid = table_->at(winner)] { thank(pool, winner, uid); });
}

// Now and then a bot that has won gives something to the people who backed it.
void ContestRoom::thank(const SidePool& pool, int seat, int uid) {
    if (!world_.bots.contains(uid) || !world_.random.chance(setting("thanks_percent") / 100.0)) return;
    const std::string name = world_.accounts.get(uid).name;
    for (const int backer : pool.bettors()) {
        // 10,000 on the winner would give 500 and is raised to 1,000; 100,000 gives 5,000.
        // Dividing before multiplying keeps large stakes within an int.
        const int gift = std::max(kLeastThanks, pool.of(backer).gold[seat] / 1000 * kThanksPerMille);
        if (world_.bots.contains(backer) || !has(backer) || pool.of(backer).gold[seat] == 0) continue;
        // Once the bot cannot pay a gift, the backers after this one get nothing, and those before
        // keep theirs.
        if (!world_.wallet.debit(uid, Asset::Gold, gift)) return;
        reward(backer, gift, name);
    }
}

// Now and then one of the seats finds a treasure box.
void ContestRoom::giveBox() {
    const std::vector<int> seats = table_->occupiedSeats();
    if (seats.empty() || !world_.random.chance(setting("box_percent") / 100.0)) return;
    const int seat = world_.random.pick(seats);
    const int uid = table_->at(seat);
    const Treasure& treasure = world_.random.pick(kTreasures);
    // Where least and most are equal, as for the cards, the box holds exactly that number.
    const int value = world_.random.between(treasure.least, treasure.most);
    world_.wallet.credit(uid, treasure.asset, value);
    broadcast(Message::Box, object({{field::kSeatid, seat}, {field::kType, treasure.type}, {field::kValue, value}}));
    if (!world_.bots.contains(uid)) broadcastMoney(uid);
}

// Every bettor is settled, not just those who won. A stake of 100,000 with a prize of 0 is
// recorded as -100,000. Both figures are read from pool_, which must still hold this hand's bets.
void ContestRoom::payBets(int winner) {
    for (const int uid : pool_.bettors()) {
        world_.wallet.settle(uid, type(), pool_.prizeOf(uid, winner));
        world_.accounts.recordRound({uid, type(), pool_.prizeOf(uid, winner) - pool_.of(uid).total()});
    }
}

void ContestRoom::remember(const Play& play, int winner) {
    Json::Value& marks = history_.emplace_back(Json::arrayValue);
    for (int seat = 0; seat < kTableSeats; ++seat) {
        const Player& player = play.players[seat];
        const Outcome lost = player.standing == Standing::Folded ? kFolded : kBeaten;
        // The winner is tested first, then the empty seat, since `lost` is worked out for empty
        // seats too and means nothing there. Marks are in seat order, one for each seat.
        marks.append(seat == winner ? kWon : player.uid == 0 ? kAbsent : lost);
    }
    if (history_.size() > kRoundsKept) history_.pop_front();
}

void ContestRoom::sendHistory(int uid) {
    // Players at the table cannot place side bets, so they get no road map; before the first hand
    // there is none to send.
    if (!history_.empty() && table_->seatOf(uid) < 0)
        send(uid, ContestMessage::History, object({{field::kHistory, arrayOf(history_)}}));
}

}  // namespace server::threecard
