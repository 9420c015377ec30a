// Who sits where at the contest: the five seats, the queue for them, and the side chairs.

#include "protocol/fields.h"
#include "rooms/threecard/contest_room.h"

namespace server::threecard {

namespace field = protocol::field;

namespace {

using protocol::threecard::ApplicationRefusal;

// Rolled anew for each seated bot that can still pay, every time changeSeats runs. With five such
// bots the chance that at least one goes is 1 - 0.92^5, about 34%.
constexpr double kBotsLeaving = 0.08;
/// The others are left for people.
constexpr int kBotChairs = 3;

}  // namespace

// Free chairs hold 0, so asking for uid 0 finds the first free chair instead of -1. Callers that
// may hold a 0 must test for it themselves, as leaveChair does.
Table::Place ContestRoom::placeOf(int uid) const {
    const auto* chair = std::ranges::find(chairs_, uid);
    return {table_->seatOf(uid), chair == chairs_.end() ? -1 : static_cast<int>(chair - chairs_.begin())};
}

// A chair index in range wins over the seat, even when that chair is free, and then the answer is
// 0. A missing or out-of-range index falls through to the seat.
int ContestRoom::targetOf(const Json::Value& request) const {
    const int chair = request.isMember(field::kTargetSideid) ? intOf(request, field::kTargetSideid) : -1;
    return chair >= 0 && chair < std::ssize(chairs_) ? chairs_[chair]
                                                     : table_->at(intOf(request, field::kTargetSeatid));
}

// Side bets stay where they are, and are paid. A broken connection keeps its places until the next hand.
void ContestRoom::onQuit(int uid) {
    std::erase(queue_, uid);
    leaveChair(uid);
    // logOut also drops a pending wish to step down, so no mark is left behind for a later visit.
    if (const int seat = table_->seatOf(uid); seat >= 0) logOut(seat, Departure::Own);
}

// --- The queue

Json::Value ContestRoom::queueFor(int uid) const {
    const auto entry = [this](int waiting) {
        return object(
            {{field::kName, world_.accounts.get(waiting).name}, {field::kMoney, world_.wallet.gold(waiting)}});
    };
    const auto place = std::ranges::find(queue_, uid);
    // Ranks count from 1, and 0 means not queued: the front of the queue gives 0 + 1 = 1, a
    // missing uid gives -1 + 1 = 0.
    return object({{field::kNumber, static_cast<int>(queue_.size())},
                   {field::kPlayers, arrayOf(queue_, entry)},
                   {field::kRank, place == queue_.end() ? -1 : static_cast<int>(place - queue_.begin()) + 1},
                   {field::kDownTag, steppingDown_.contains(uid) ? 1 : 0},
                   {field::kBankerUid, table_->seatOf(uid) >= 0 ? uid : 0},
                   {field::kLimitMoney, setting("limit_money")},
                   {field::kStandMoney, setting("stand_money")},
                   {field::kBaseMoney, table_->terms().stake}});
}

void ContestRoom::apply(int uid) {
    const auto refuse = [&](int code) {
        send(uid, ContestMessage::ApplicationRefused, object({{field::kCode, code}}));
    };
    // Nobody may be queued twice or while seated, because changeSeats seats whoever is at the
    // front without asking again whether they have a seat.
    if (table_->seatOf(uid) >= 0 || std::ranges::count(queue_, uid) > 0) return refuse(ApplicationRefusal::AlreadyIn);
    if (world_.wallet.gold(uid) < setting("limit_money")) return refuse(ApplicationRefusal::TooPoor);
    if (std::ssize(queue_) >= setting("longest_queue")) return refuse(ApplicationRefusal::QueueFull);
    queue_.push_back(uid);
    send(uid, ContestMessage::Applied, queueFor(uid));
}

// A queued player is out at once, but a seated one is only marked here. The seat is given up when
// changeSeats next runs.
void ContestRoom::stepDown(int uid) {
    std::erase(queue_, uid);
    if (table_->seatOf(uid) >= 0) steppingDown_.insert(uid);
    send(uid, ContestMessage::SteppingDown, queueFor(uid));
}

// --- The seats

// Whoever steps down, or cannot pay for the seat any more, watches on; whoever is gone, or lets the hands go by, has
// left the room.
void ContestRoom::changeSeats() {
    for (const int seat : table_->occupiedSeats()) {
        const int uid = table_->at(seat);
        const bool poor = world_.wallet.gold(uid) < setting("stand_money");
        // The order of these cases matters. Bots are judged by their gold and a roll alone; a
        // person who is gone is logged out before idleness or gold is looked at, and an idle one
        // is logged out even if they also asked to step down.
        if (world_.bots.contains(uid)) {
            if (poor)
                logOut(seat, Departure::TooPoor);
            else if (world_.random.chance(kBotsLeaving))
                logOut(seat, Departure::Own);
        } else if (!has(uid)) {
            logOut(seat, Departure::Own);
        } else if (table_->isIdle(seat)) {
            // The seat is vacated first, so the report says Idle and the uid holds no seat by the
            // time it is dismissed.
            logOut(seat, Departure::Idle);
            dismiss(uid);
        } else if (poor || steppingDown_.contains(uid)) {
            leaveSeat(seat);
        }
    }

    // Gold may have been spent since apply let them in, so the entry limit is checked again.
    // Entering takes limit_money, while staying seated takes only stand_money.
    std::erase_if(queue_, [this](int uid) { return !has(uid) || world_.wallet.gold(uid) < setting("limit_money"); });
    const auto emptySeats = [this] { return table_->seatsWhere([](int uid) { return uid == 0; }); };
    // The pop comes after the seating, so whoever meets the break stays at the front. With one
    // empty seat, one bot and three waiting, the first takes the empty seat, the second the bot's,
    // and the third waits on with rank 1.
    for (; !queue_.empty(); queue_.pop_front()) {
        if (emptySeats().empty() && table_->botSeats().empty()) break;
        if (emptySeats().empty()) logOut(world_.random.pick(table_->botSeats()), Departure::Own);
        takeSeat(emptySeats().front(), queue_.front());
    }
    for (const int seat : emptySeats()) {
        table_->seatBot(seat, setting("limit_money"));
        broadcast(Message::SatDown, table_->seatRecord(seat));
    }
}

// The chair is given up before sitting down, which keeps a uid from holding both; takeChair guards
// the same rule from the other side.
void ContestRoom::takeSeat(int seat, int uid) {
    leaveChair(uid);
    table_->sit(seat, uid);
    broadcast(ContestMessage::TookSeat, table_->seatRecord(seat));
}

// The mark goes with the seat. Left in the set, it would unseat the same player at the first
// change after they sat down again.
void ContestRoom::leaveSeat(int seat) {
    const int uid = table_->at(seat);
    steppingDown_.erase(uid);
    table_->vacate(seat);
    broadcast(ContestMessage::LeftSeat, object({{field::kSeatid, seat}, {field::kUid, uid}}));
}

void ContestRoom::logOut(int seat, int why) {
    const int uid = table_->at(seat);
    steppingDown_.erase(uid);
    table_->vacate(seat);
    broadcast(Message::Left, object({{field::kSeatid, seat}, {field::kUid, uid}, {field::kType, why}}));
}

// --- The chairs

void ContestRoom::fillChairs() {
    const int leastGold = setting("seat_money");
    const auto isBot = [this](int uid) { return world_.bots.contains(uid); };
    for (const int uid : chairs_) {
        // Only bots lose a chair for want of gold; a person keeps it until they are gone.
        // leaveChair zeroes the entry in place, which does not disturb this loop over a fixed
        // array.
        if (uid != 0 && (isBot(uid) ? world_.wallet.gold(uid) < leastGold : !has(uid))) leaveChair(uid);
    }
    // Chairs are offered to bots in this fixed order. In an empty room they get 0, 4 and 2, and
    // the count then ends the loop; with a person on 4 they get 0, 2 and 3.
    for (const int chair : {0, 4, 2, 3, 1, 5}) {
        if (std::ranges::count_if(chairs_, isBot) >= kBotChairs) return;
        if (chairs_[chair] == 0) takeChair(world_.bots.hire(3 * leastGold, 30 * leastGold), chair);
    }
}

void ContestRoom::takeChair(int uid, int chair) {
    const Place place = placeOf(uid);
    if (chair < 0 || chair >= std::ssize(chairs_) || chairs_[chair] != 0 || place.seat >= 0 || place.side >= 0) return;
    // Enough gold or a high enough VIP level will do, so only someone short of both is turned
    // away. A refusal sends nothing.
    if (world_.wallet.gold(uid) < setting("seat_money") && world_.accounts.get(uid).vipLevel < setting("seat_vip"))
        return;
    chairs_[chair] = uid;
    // A room that is opening has sent nobody a snapshot yet.
    if (phase_ != Phase::Closed) broadcast(ContestMessage::TookChair, recordOf(uid));
}

void ContestRoom::leaveChair(int uid) {
    const int chair = placeOf(uid).side;
    if (uid == 0 || chair < 0) return;
    chairs_[chair] = 0;
    world_.bots.release(uid);
    broadcast(ContestMessage::LeftChair, object({{field::kSideId, chair}, {field::kUid, uid}}));
}

// Free chairs are skipped, so a position in the list is not a chair number; each record carries
// its own.
Json::Value ContestRoom::sides(const std::function<Json::Value(int uid)>& more) const {
    Json::Value list(Json::arrayValue);
    for (const int uid : chairs_) {
        if (uid == 0) continue;
        Json::Value side = object({{field::kOccupied, 1},
                                   {field::kSideId, placeOf(uid).side},
                                   {field::kUid, uid},
                                   {field::kMoney, world_.wallet.gold(uid)}});
        merge(side, more(uid));
        list.append(side);
    }
    return list;
}

}  // namespace server::threecard
