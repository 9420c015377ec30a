#pragma once

#include <deque>

#include "base/json.h"

namespace server {

class World;

/// Who holds a table's bank, and who waits for it. Bots make way for people, in the queue and at the bank.
class Bank {
public:
    static constexpr int kHouse = 0;

    enum class Application { Accepted, TooPoor, QueueFull };

    explicit Bank(World& world) : world_(world) {}

    int holder() const { return holder_; }
    int roundsHeld() const { return rounds_; }
    /// The holder's gold; the house never runs short.
    int gold() const;
    /// What the holder has won since taking the bank.
    std::int64_t winnings() const { return winnings_; }
    /// Before that many rounds the holder may not resign.
    int leastRounds() const;

    Application apply(int uid);
    /// Leaves the queue at once, or the bank after this round. False if it is too early for that.
    [[nodiscard]] bool resign(int uid);
    /// The same, however early it is.
    void withdraw(int uid);
    void leaveQueue(int uid);
    /// The queue and its conditions, as this player sees them.
    Json::Value describe(int uid) const;

    /// Books a round. A holder pays no more than they have; the house stands in for the rest.
    void book(std::int64_t net);
    /// Between two rounds, before the next one: passes the bank on if that is due, and returns whether it has.
    bool passOn(bool holderIsHere);
    void reset();
    /// Puts all of this back if the transaction under way is not stored.
    void keepUndoable();

private:
    int term(std::string_view key) const;
    bool mustStepDown() const;

    World& world_;
    std::deque<int> queue_;
    int holder_ = kHouse;
    int rounds_ = 0;
    std::int64_t winnings_ = 0;
    bool resigning_ = false;
    bool roundBooked_ = false;  ///< The round under way is paid; it ends at the next passOn.
};

}  // namespace server
