/*
 * Keeps the seats of one card table, deals hands to whoever sits there and can pay, and builds the
 * view of the table that each viewer gets. A room seats people and bots, then calls startHand,
 * which picks the seats and gives them to a new Hand. When that hand ends, its result passes
 * through here first, to update dealer_ and the idle counts, and then on to the room's callback.
 * Stakes come from purseOf, so the same dealing serves hands for gold and matches for chips.
 */
#include "rooms/threecard/card_table.h"
#include "protocol/fields.h"

#include <utility>

namespace server::threecard {

namespace field = protocol::field;

using namespace rules;

namespace {

constexpr int kIdleHands = 3;
/// A bot brings at least this many of the largest chips.
constexpr int kBotChips = 20;

}  // namespace

// The first dealer is drawn, as there is no last winner yet. world() goes through room_, so room_
// has to stay declared before dealer_.
CardTable::CardTable(ThreeCardRoom& room, HandTerms terms, Audience audience)
    : room_(room), terms_(std::move(terms)), audience_(audience), dealer_(world().random.between(0, kTableSeats - 1)) {}

World& CardTable::world() const {
    return room_.world();
}

int CardTable::roomType() const {
    return room_.type();
}

Json::Value CardTable::recordOf(int uid) const {
    return room_.recordOf(uid);
}

int CardTable::piggyMoneyOf(int uid) const {
    return room_.piggyMoneyOf(uid);
}

std::vector<int> CardTable::audience() const {
    std::vector<int> uids = room_.members();
    if (audience_ == Audience::Seated) std::erase_if(uids, [this](int uid) { return seatOf(uid) < 0; });
    return uids;
}

void CardTable::send(int uid, CommandId command, const Json::Value& body) const {
    room_.send(uid, command, body);
}

void CardTable::tell(CommandId command, const Json::Value& body, int exceptUid) const {
    for (const int uid : audience()) {
        if (uid != exceptUid) send(uid, command, body);
    }
}

// Seat numbers from a client's request come here unchecked, so this range test also guards the
// array.
int CardTable::at(int seat) const {
    return seat >= 0 && seat < kTableSeats ? seats_[seat].uid : 0;
}

// Empty seats hold uid 0, so asking for 0 finds the first empty seat, not -1; seatInHand rules 0
// out for that reason.
int CardTable::seatOf(int uid) const {
    const auto* seat = std::ranges::find(seats_, uid, &Seat::uid);
    return seat == seats_.end() ? -1 : static_cast<int>(seat - seats_.begin());
}

// Empty seats are passed to `matches` as uid 0. The result is in ascending seat order.
std::vector<int> CardTable::seatsWhere(const std::function<bool(int uid)>& matches) const {
    std::vector<int> seats;
    for (int seat = 0; seat < kTableSeats; ++seat) {
        if (matches(at(seat))) seats.push_back(seat);
    }
    return seats;
}

std::vector<int> CardTable::occupiedSeats() const {
    return seatsWhere([](int uid) { return uid != 0; });
}

std::vector<int> CardTable::botSeats() const {
    return seatsWhere([this](int uid) { return world().bots.contains(uid); });
}

// A fresh Seat also clears the ready mark and the idle count of whoever sat there before.
void CardTable::sit(int seat, int uid) {
    seats_[seat] = {uid};
}

// With a largest chip of 1,000 and leastGold 5,000, `least` is 20,000 and the upper bound 160,000.
void CardTable::seatBot(int seat, int leastGold) {
    const int least = std::max(leastGold, kBotChips * terms_.chips.back());
    sit(seat, world().bots.hire(least, 8 * least));
}

// The hand is forfeited before the seat is cleared: isPlaying looks the uid up in seats_ and would
// no longer find it.
void CardTable::vacate(int seat) {
    if (isPlaying(at(seat))) hand_->forfeit(seat);
    world().bots.release(at(seat));
    seats_[seat] = {};
}

// The exchange marks the seat and yields the old mark, so a second call tells nobody anything.
void CardTable::markReady(int seat) {
    if (at(seat) != 0 && !std::exchange(seats_[seat].ready, true))
        tell(Message::Ready, object({{field::kSeatid, seat}}));
}

bool CardTable::isIdle(int seat) const {
    return seats_[seat].idleHands >= kIdleHands;
}

void CardTable::smallTalk() {
    Random& random = world().random;
    if (const auto bots = botSeats(); !bots.empty() && random.chance(0.4)) room_.chatter(at(random.pick(bots)));
}

// Somebody at the table without chips in the match counts as having 0, and so is not dealt in.
int CardTable::purseOf(int uid) const {
    if (!match) return world().wallet.gold(uid);
    const auto chips = match->chips.find(uid);
    return chips == match->chips.end() ? 0 : chips->second;
}

bool CardTable::startHand(Hand::OnOver onOver, bool readyOnly, Hand::OnDecided onDecided) {
    std::vector<int> seats;
    for (int seat = 0; seat < kTableSeats; ++seat) {
        if (at(seat) != 0 && (!readyOnly || seats_[seat].ready) && purseOf(at(seat)) >= ante()) seats.push_back(seat);
    }
    if (seats.size() < 2) return false;

    // Antes that are not stored deal no hand: the last one stays, and who was ready is ready still.
    world().database.onRollback(
        [this, seats = seats_, last = std::make_shared<std::unique_ptr<Hand>>(std::move(hand_))] {
            // The old hand is held through a shared_ptr because a lambda that captures a
            // unique_ptr cannot be copied.
            seats_ = seats;
            hand_ = std::move(*last);
        });
    // Cleared only after the handler above has copied seats_, or a rollback would bring back seats
    // with nobody ready.
    for (Seat& seat : seats_) seat.ready = false;
    // Only the hands that somebody was dealt into and let go by without a move count against them; sitting out
    // unready counts for nothing, as a newcomer may not know yet how to get ready.
    const auto conclude = [this, seats, onOver = std::move(onOver)](int winner, Json::Value report) {
        // An end that is not stored is concluded again, and counts once.
        world().database.restoreOnRollback(dealer_, seats_);
        dealer_ = winner;
        for (const int seat : seats) {
            // A single hand with a move in it sets the count back to 0.
            seats_[seat].idleHands = hand_->wasIdle(seat) ? seats_[seat].idleHands + 1 : 0;
        }
        onOver(winner, std::move(report));
    };
    // The seat after the dealer comes next, wrapping round: after seat 4 of five, seat 0. It need
    // not be one of `seats`.
    hand_ = std::make_unique<Hand>(*this, seats, (dealer_ + 1) % kTableSeats, conclude, std::move(onDecided));
    return true;
}

// Somebody who took a seat after the deal gets -1, since the hand still has another uid, or none,
// in that place.
int CardTable::seatInHand(int uid, const Play& play) const {
    const int seat = seatOf(uid);
    return uid != 0 && seat >= 0 && play.players[seat].uid == uid ? seat : -1;
}

bool CardTable::isPlaying(int uid) const {
    const int seat = hand() ? seatInHand(uid, hand_->play()) : -1;
    return seat >= 0 && hand_->play().players[seat].isActive();
}

// Only the seat's own player gets the private view of the hand; the default viewer 0 matches no
// occupied seat.
Json::Value CardTable::seatRecord(int seat, int viewer) const {
    Json::Value record = recordOf(at(seat));
    record["ready"] = seats_[seat].ready ? 1 : 0;
    if (match) record[field::kMatchStake] = purseOf(at(seat));
    if (hand() && seatInHand(at(seat), hand_->play()) >= 0) merge(record, hand_->describe(seat, viewer == at(seat)));
    return record;
}

Json::Value CardTable::snapshot(int viewer) const {
    Json::Value table =
        object({{field::kSeatid, seatOf(viewer)},
                {field::kCurSeat, -1},
                {field::kBettingTime, Hand::kTurnSeconds},
                {field::kFacePrice, room_.magicPrices()},
                {field::kMatchBoard, match ? match->hands : 0},
                {field::kMatchState, match && match->handNumber > 0 ? 1 : 0},
                {field::kMatchCurRound, match ? match->handNumber : 0},
                {field::kPlayers, arrayOf(occupiedSeats(), [&](int seat) { return seatRecord(seat, viewer); })}});
    if (hand()) {
        const Play& play = hand_->play();
        // These take the place of the values for an idle table. The round is sent as 1 even while
        // play.round is still 0.
        merge(table, object({{field::kCurSeat, hand_->awaitedSeat()},
                             {field::kCurRound, std::max(1, play.round)},
                             {field::kCurBet, play.stake},
                             {field::kTotalBet, play.pot}}));
    }
    return table;
}

}  // namespace server::threecard
