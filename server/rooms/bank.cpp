/*
 * Keeps the holder of a table's bank and the queue of those who want it. apply fills the queue,
 * book counts a round for the holder, and passOn, called between rounds, decides whether the bank
 * changes hands. resign and withdraw merely mark the holder, and the change itself waits for
 * passOn. Limits come from the world's data at each use.
 */
#include "rooms/bank.h"

#include "protocol/fields.h"
#include "world.h"

namespace server {

namespace field = protocol::field;

namespace {

constexpr int kHouseGold = 1'000'000'000;
constexpr int kBotRounds = 4;

}  // namespace

int Bank::term(std::string_view key) const {
    return intOf(world_.data["crowd_tables"]["bank"], key);
}

int Bank::gold() const {
    return holder_ == kHouse ? kHouseGold : world_.wallet.gold(holder_);
}

int Bank::leastRounds() const {
    return term("least_rounds");
}

Bank::Application Bank::apply(int uid) {
    // Asking again is harmless: the place in the queue stays as it was, and nothing else is
    // checked.
    if (uid == holder_ || std::ranges::count(queue_, uid) > 0) return Application::Accepted;
    if (world_.wallet.gold(uid) < term("limit_money")) return Application::TooPoor;
    if (std::ssize(queue_) >= term("longest_queue")) return Application::QueueFull;

    const auto isBot = [this](int waiting) { return world_.bots.contains(waiting); };
    // A person goes in before the first bot, a bot at the end. In a queue of persons 1 and 2 and
    // bot 8, person 3 lands between 2 and 8.
    queue_.insert(isBot(uid) ? queue_.end() : std::ranges::find_if(queue_, isBot), uid);
    return Application::Accepted;
}

bool Bank::resign(int uid) {
    leaveQueue(uid);
    if (uid != holder_) return true;
    // The round under way counts, once: it may have been booked already, at its draw.
    resigning_ = rounds_ + (roundBooked_ ? 0 : 1) >= leastRounds();
    return resigning_;
}

void Bank::withdraw(int uid) {
    leaveQueue(uid);
    if (uid == holder_) resigning_ = true;
}

void Bank::leaveQueue(int uid) {
    std::erase(queue_, uid);
}

Json::Value Bank::describe(int uid) const {
    const auto place = std::ranges::find(queue_, uid);
    const auto entry = [this](int waiting) {
        return object(
            {{field::kName, world_.accounts.get(waiting).name}, {field::kMoney, world_.wallet.gold(waiting)}});
    };
    // The rank counts from 1 for the front of the queue, and is -1 for a player who does not wait.
    return object({{field::kNumber, static_cast<int>(queue_.size())},
                   {field::kPlayers, arrayOf(queue_, entry)},
                   {field::kRank, place == queue_.end() ? -1 : static_cast<int>(place - queue_.begin()) + 1},
                   {field::kDownTag, uid == holder_ && resigning_ ? 1 : 0},
                   {field::kBankerUid, holder_},
                   {field::kLimitMoney, term("limit_money")},
                   {field::kStandMoney, term("stand_money")}});
}

void Bank::book(std::int64_t net) {
    ++rounds_;
    roundBooked_ = true;
    winnings_ += net;
    // The house has no purse to change; its rounds and winnings are still counted.
    if (holder_ != kHouse) world_.wallet.set(holder_, Asset::Gold, gold() + net);
}

void Bank::keepUndoable() {
    world_.database.restoreOnRollback(queue_, holder_, rounds_, winnings_, resigning_, roundBooked_);
}

bool Bank::mustStepDown() const {
    if (resigning_ || gold() < term("stand_money")) return true;
    // People stand before bots in the queue, so looking at the front is enough to know whether one
    // waits.
    const bool personWaits = !queue_.empty() && !world_.bots.contains(queue_.front());
    // A bot goes as soon as a person waits, or after four rounds even if the queue is empty. A
    // person is sent off for the number of rounds only if somebody is there to follow.
    if (world_.bots.contains(holder_)) return personWaits || rounds_ >= kBotRounds;
    return !queue_.empty() && rounds_ >= term("most_rounds");
}

bool Bank::passOn(bool holderIsHere) {
    roundBooked_ = false;
    // Gold was checked on applying, but it may have been spent since, so whoever has fallen below
    // the limit drops out before the next holder is chosen.
    std::erase_if(queue_, [this](int waiting) { return world_.wallet.gold(waiting) < term("limit_money"); });
    // The house yields to anyone who waits. Another holder keeps the bank while present and not
    // due to step down.
    if (holder_ == kHouse ? queue_.empty() : holderIsHere && !mustStepDown()) return false;

    holder_ = queue_.empty() ? kHouse : queue_.front();
    leaveQueue(holder_);
    rounds_ = 0;
    winnings_ = 0;
    resigning_ = false;
    return true;
}

void Bank::reset() {
    queue_.clear();
    // With an empty queue and the holder taken as gone, the bank falls back to the house.
    passOn(false);
}

}  // namespace server
