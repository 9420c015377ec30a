/*
 * Keeps balances and room escrow in two tables; balances are written through set, which holds them
 * between 0 and kMostBalance. Staked gold leaves the balance and waits in escrow under its player
 * and room until settle drops the row and credits the payout. Escrow rows found at construction
 * are refunded.
 */
#include "accounts/wallet.h"

#include <algorithm>

#include "base/refusal.h"

namespace server {
namespace {

const char* shortageOf(Asset asset) {
    switch (asset) {
        case Asset::Gold: return "金币不足";
        case Asset::Diamonds: return "钻石不足";
        case Asset::Tickets: return "奖券不足";
        case Asset::BoxGold: return "保险箱余额不足";
        default: return "道具不足";
    }
}

}  // namespace

Wallet::Wallet(Database& database, Events& events) : database_(database), events_(events) {
    // One transaction, so that a failure midway cannot leave a stake paid back with its escrow row
    // still there to be paid again at the next start.
    database_.transaction([this] {
        database_.run("CREATE TABLE IF NOT EXISTS balances (uid INT, asset INT, amount INT, PRIMARY KEY (uid, asset))");
        database_.run("CREATE TABLE IF NOT EXISTS escrow (uid INT, room INT, amount INT, PRIMARY KEY (uid, room))");
        for (const Row& row : database_.run("SELECT uid, room FROM escrow")) refund(row.integer(0), row.integer(1));
    });
}

int Wallet::balance(int uid, Asset asset) const {
    // A player without a row has 0. The cast fits, as set stores at most 2,000,000,000.
    return static_cast<int>(
        database_.number("SELECT amount FROM balances WHERE uid = ? AND asset = ?", {uid, static_cast<int>(asset)}));
}

void Wallet::set(int uid, Asset asset, std::int64_t amount) {
    database_.run("REPLACE INTO balances VALUES (?, ?, ?)",
                  {uid, static_cast<int>(asset), std::clamp<std::int64_t>(amount, 0, kMostBalance)});
}

// The amount is clamped before the addition, so the sum stays far within 64 bits; set then cuts it
// to kMostBalance.
void Wallet::credit(int uid, Asset asset, std::int64_t amount) {
    set(uid, asset, balance(uid, asset) + std::clamp<std::int64_t>(amount, 0, kMostBalance));
}

bool Wallet::debit(int uid, Asset asset, std::int64_t amount) {
    const int owned = balance(uid, asset);
    if (amount < 0 || amount > owned) return false;
    set(uid, asset, owned - amount);
    return true;
}

void Wallet::pay(int uid, Asset asset, std::int64_t amount) {
    if (!debit(uid, asset, amount)) throw Refusal(shortageOf(asset));
}

bool Wallet::stake(int uid, int room, std::int64_t amount) {
    if (!debit(uid, Asset::Gold, amount)) return false;
    // The row is replaced whole, so the earlier stake is added in: 100 and then 50 leave 150.
    database_.run("REPLACE INTO escrow VALUES (?, ?, ?)", {uid, room, staked(uid, room) + amount});
    events_.emit(StakePlaced{uid, room, amount});
    return true;
}

std::int64_t Wallet::staked(int uid, int room) const {
    return database_.number("SELECT amount FROM escrow WHERE uid = ? AND room = ?", {uid, room});
}

void Wallet::settle(int uid, int room, std::int64_t payout) {
    database_.run("DELETE FROM escrow WHERE uid = ? AND room = ?", {uid, room});
    credit(uid, Asset::Gold, payout);
}

}  // namespace server
