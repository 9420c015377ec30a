/*
 * Keeps the players' accounts in one database table and turns its rows into Account values and
 * back. Reads go through select and accountIn, writes through store, which replaces the whole row.
 * A finished round updates the account first, then credits experience to the wallet, and last
 * tells the listeners. The column order of the table, accountIn and store has to stay the same, as
 * values are matched by position.
 */
#include "accounts/accounts.h"

#include <algorithm>

#include "base/refusal.h"

namespace server {
namespace {

// The client reserves lower numbers, such as 10000 for customer service.
constexpr int kFirstUid = 100001;
constexpr int kExperienceForRound = 2;
// Given in place of kExperienceForRound, not on top of it.
constexpr int kExperienceForWin = 5;

// Each call reads the next column. Braced initializers are evaluated from left to right, so the
// fields must be listed in the table's order.
Account accountIn(const Row& row) {
    int column = 0;
    const auto number = [&] { return row.integer(column++); };
    const auto text = [&] { return row.text(column++); };
    return {.uid = number(),
            .kind = static_cast<AccountKind>(number()),
            .user = text(),
            .passwordHash = text(),
            .banned = number() != 0,
            .name = text(),
            .sex = number(),
            .avatar = text(),
            .signature = text(),
            .photos = text(),
            .bestCards = text(),
            .vipLevel = number(),
            .roundsPlayed = number(),
            .roundsWon = number(),
            .biggestWin = number(),
            .charm = number(),
            .riches = number()};
}

std::optional<Account> firstOf(std::vector<Account> accounts) {
    if (accounts.empty()) return std::nullopt;
    return std::move(accounts.front());
}

}  // namespace

Accounts::Accounts(Database& database, Wallet& wallet, Events& events)
    : database_(database), wallet_(wallet), events_(events) {
    // A table that already exists is left as it is, so a column added here does not reach an older
    // database.
    database_.run(
        "CREATE TABLE IF NOT EXISTS accounts (uid INTEGER PRIMARY KEY, kind INT, user TEXT, password_hash TEXT, "
        "banned INT, name TEXT, sex INT, avatar TEXT, signature TEXT, photos TEXT, best_cards TEXT, vip_level INT, "
        "rounds_played INT, rounds_won INT, biggest_win INT, charm INT, riches INT)");
}

int Accounts::create(Account account) {
    // With 100007 as the highest uid the next is 100008; if all are below the first uid, the
    // account gets 100001. Any uid the caller has set is overwritten.
    account.uid = std::max(kFirstUid, static_cast<int>(database_.number("SELECT max(uid) + 1 FROM accounts")));
    store(account);
    return account.uid;
}

std::optional<Account> Accounts::find(int uid) const {
    return firstOf(select("WHERE uid = ?", {uid}));
}

std::optional<Account> Accounts::findByUser(const std::string& user) const {
    // Ignores case for ASCII letters, so "Anna" finds "anna".
    return firstOf(select("WHERE user = ? COLLATE NOCASE AND user != ''", {user}));
}

Account Accounts::get(int uid) const {
    if (auto account = find(uid)) return std::move(*account);
    // Callers of get, update and recordRound meet this refusal for an unknown uid; find returns
    // nullopt instead.
    throw Refusal("该玩家不存在");
}

std::vector<Account> Accounts::all() const {
    return select("ORDER BY uid", {});
}

// If `change` throws, nothing is stored. It must leave the uid alone, since store writes to the
// row of whatever uid the account then holds.
void Accounts::update(int uid, const std::function<void(Account&)>& change) {
    Account account = get(uid);
    change(account);
    store(account);
}

void Accounts::recordRound(const RoundPlayed& round) {
    // Breaking even is not a win.
    const bool won = round.net > 0;
    update(round.uid, [&](Account& account) {
        account.roundsPlayed += 1;
        account.roundsWon += won ? 1 : 0;
        // The old record is the lower bound, so it never falls: with a best of 500, a net of 300
        // or -50 leaves 500 and 800 makes it 800. The upper bound is applied before narrowing to
        // int.
        account.biggestWin =
            static_cast<int>(std::clamp<std::int64_t>(round.net, account.biggestWin, Wallet::kMostBalance));
    });
    wallet_.credit(round.uid, Asset::Experience, won ? kExperienceForWin : kExperienceForRound);
    // Emitted last, so listeners find the statistics and experience already updated.
    events_.emit(round);
}

std::vector<Account> Accounts::select(const std::string& condition, std::initializer_list<SqlValue> values) const {
    std::vector<Account> accounts;
    // `condition` becomes part of the statement's text; `values` fill its question marks in order.
    for (const Row& row : database_.run("SELECT * FROM accounts " + condition, values)) {
        accounts.push_back(accountIn(row));
    }
    return accounts;
}

void Accounts::store(const Account& a) {
    // Inserts a new uid or overwrites the row that has it, which lets create and update share
    // this.
    database_.run(
        "REPLACE INTO accounts VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {a.uid, static_cast<int>(a.kind), a.user, a.passwordHash, a.banned ? 1 : 0, a.name, a.sex, a.avatar,
         a.signature, a.photos, a.bestCards, a.vipLevel, a.roundsPlayed, a.roundsWon, a.biggestWin, a.charm, a.riches});
}

}  // namespace server
