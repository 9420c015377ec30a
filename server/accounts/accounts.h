#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "accounts/wallet.h"

namespace server {

enum class AccountKind { Guest, Registered, Bot };

constexpr int kMale = 1;
constexpr int kFemale = 2;

/// Who a player is. What they own is in the Wallet.
struct Account {
    int uid = 0;
    AccountKind kind = AccountKind::Guest;
    std::string user;  ///< The name to sign in with; a bot has none.
    std::string passwordHash;
    bool banned = false;

    std::string name;
    int sex = kMale;
    std::string avatar;  ///< Empty for the default picture.
    std::string signature;
    std::string photos;  ///< File names, separated by commas.
    std::string bestCards;
    int vipLevel = 0;

    int roundsPlayed = 0;
    int roundsWon = 0;
    int biggestWin = 0;
    int charm = 0;
    int riches = 0;

    bool isBot() const { return kind == AccountKind::Bot; }
    std::string avatarName() const { return !avatar.empty() ? avatar : sex == kMale ? "gg.png" : "mm.png"; }
};

class Accounts {
public:
    Accounts(Database& database, Wallet& wallet, Events& events);

    /// Stores the account under a new uid, which it returns.
    int create(Account account);

    std::optional<Account> find(int uid) const;
    std::optional<Account> findByUser(const std::string& user) const;
    /// As `find`, but throws a Refusal if there is no such player.
    Account get(int uid) const;
    /// Bots included, by ascending uid.
    std::vector<Account> all() const;

    void update(int uid, const std::function<void(Account&)>& change);

    /// Counts a finished round into the player's statistics and experience, and announces it.
    void recordRound(const RoundPlayed& round);

private:
    std::vector<Account> select(const std::string& condition, std::initializer_list<SqlValue> values) const;
    void store(const Account& account);

    Database& database_;
    Wallet& wallet_;
    Events& events_;
};

}  // namespace server
