#pragma once

#include <cstdint>

#include "base/database.h"
#include "base/events.h"

namespace server {

/// The numbers are stored: add new kinds at the end.
enum class Asset { Gold, Diamonds, Tickets, Experience, ChangeCard, ForbiddenCard, DoubleCard, BoxGold };

/// What every player owns, behind the web API and all rooms alike.
class Wallet {
public:
    /// No balance grows beyond this, which keeps it within the client's 32 bits.
    static constexpr int kMostBalance = 2'000'000'000;

    /// Hands back the stakes of the rounds that the last run left unfinished.
    Wallet(Database& database, Events& events);

    int balance(int uid, Asset asset) const;
    int gold(int uid) const { return balance(uid, Asset::Gold); }

    void set(int uid, Asset asset, std::int64_t amount);
    /// A negative amount gives nothing.
    void credit(int uid, Asset asset, std::int64_t amount);
    /// Takes nothing and returns false if the amount is negative or more than the player has.
    [[nodiscard]] bool debit(int uid, Asset asset, std::int64_t amount);
    /// As `debit`, but throws a Refusal that tells the player what is short.
    void pay(int uid, Asset asset, std::int64_t amount);

    /// Moves gold into the room's escrow, on the terms of `debit`.
    [[nodiscard]] bool stake(int uid, int room, std::int64_t amount);
    std::int64_t staked(int uid, int room) const;
    /// Ends the player's round: the escrow is gone, and `payout` (stakes that come back included) is paid.
    void settle(int uid, int room, std::int64_t payout);
    void refund(int uid, int room) { settle(uid, room, staked(uid, room)); }

private:
    Database& database_;
    Events& events_;
};

}  // namespace server
