// The safe box, its password, and transfers between players. Amounts count ten thousands.

#include <climits>

#include "accounts/guesses.h"
#include "base/secrets.h"
#include "protocol/fields.h"
#include "protocol/hall.h"
#include "world.h"

namespace server {

namespace field = protocol::field;

namespace {

// The purse counts single gold and the box counts units of this size, so amounts are multiplied on
// the way to the purse.
constexpr std::int64_t kUnit = 10'000;
// An entry of "box_vip_limit" with this value lifts the ceiling for that VIP level.
constexpr int kNoLimit = -1;
constexpr int kListLength = 50;
constexpr const char* kPassword = "box_password";
/// Five wrong passwords in a row shut the box for a quarter of an hour; then five more may be tried.
constexpr Guesses::Rules kGuessRules{
    .inARow = 5, .firstWait = 15 * 60, .longestWait = 15 * 60, .freshRunAfterWait = true};

// The test for ASCII comes first, so letters of other alphabets fail whatever the locale. The
// length is in bytes, which for ASCII equals characters.
bool isWellFormed(const std::string& password) {
    return password.size() >= 6 && password.size() <= 8 &&
           std::ranges::all_of(password, [](unsigned char c) { return c < 0x80 && std::isalnum(c); });
}

// Takes units and returns single gold, fee included: 50 units at 2 percent cost 510,000. kUnit
// makes the product 64-bit, so even the largest int amount does not overflow.
std::int64_t withFee(int amount, int percent) {
    return amount * kUnit * (100 + percent) / 100;
}

// Guards the gold actions with a password given once per sign-in. Unlocking or setting a password
// puts the player into unlocked_, and the handlers registered through onUnlocked() refuse anybody
// who is not in it. Both password actions share one count of wrong guesses and do the slow hashing
// apart from the rest.
class SafeBox {
public:
    explicit SafeBox(World& world) : world_(world), guesses_(world.records, world.clock, "box_guesses", kGuessRules) {
        world.database.run("CREATE TABLE IF NOT EXISTS transfers (uid INT, tuid INT, amount INT, time INT)");
        world.web.on("BoxPwdSave", [this](WebRequest& request) { return setPassword(request); });
        world.web.on("BoxPwdChecked", [this](WebRequest& request) { return unlock(request); });
        onUnlocked("BoxSaveMoney", &SafeBox::deposit);
        onUnlocked("BoxDrawMoney", &SafeBox::withdraw);
        onUnlocked("Transfer", &SafeBox::transfer);
        onUnlocked("TransferList", &SafeBox::transfers);
        // A new sign-in shuts the box again, so the password has to be given anew.
        world.events.on<SignedIn>([this](const SignedIn& event) { lock(event.uid); });
        // The client learns whether a password exists, but not its hash.
        world.answers.extend(
            Answer::SignIn, [this](int uid, Json::Value& data) { data["box_pwd"] = hashOf(uid).empty() ? "" : "set"; });
    }

private:
    // The check runs at the time of the request, ahead of the handler, so the handlers themselves
    // need not repeat it.
    void onUnlocked(const char* action, Json::Value (SafeBox::*handler)(int, const Json::Value&)) {
        world_.web.on(action, [this, handler](WebRequest& request) {
            if (!unlocked_.contains(request.uid)) throw Refusal("请先输入保险箱密码");
            return (this->*handler)(request.uid, request.param);
        });
    }

    // --- The password

    // A box stays as it was when what opened or locked it is not stored: a password that the disk refused opens none.
    void open(int uid) {
        world_.database.restoreOnRollback(unlocked_);
        unlocked_.insert(uid);
    }
    void lock(int uid) {
        world_.database.restoreOnRollback(unlocked_);
        unlocked_.erase(uid);
    }

    // An empty result means that the player has not set a password yet.
    std::string hashOf(int uid) const { return textOf(world_.records.get(uid, kPassword), "hash"); }

    // The guess is counted before the hash is checked, so requests sent side by side cannot gain
    // extra tries. A right password clears the count later, in judgeGuess().
    void countGuess(int uid) {
        if (const double wait = guesses_.waitFor(uid); wait > 0) {
            throw Refusal("密码错误次数过多，" + Guesses::tryAgainIn(wait));
        }
        guesses_.count(uid);
    }

    // Returns only for a right password and throws otherwise, so the lines after a call may take
    // the password as proved.
    void judgeGuess(int uid, bool right) {
        if (right) return guesses_.forgetWrong(uid);
        const int left = guesses_.left(uid);
        throw Refusal(left > 0 ? fmt::format("保险箱密码错误，还可尝试{}次", left)
                               : "保险箱密码错误，" + Guesses::tryAgainIn(guesses_.waitFor(uid)));
    }

    /// The hash is checked away from the loop: it takes a while, on purpose.
    Json::Value unlock(WebRequest& request) {
        const int uid = request.uid;
        const std::string hash = hashOf(uid);
        if (hash.empty()) throw Refusal("保险箱密码错误");
        countGuess(uid);
        // The outer function does the slow check with its own copies and touches no shared state.
        // The function it returns judges the result, opens the box and gives the answer.
        request.later([this, uid, hash, password = textOf(request.param, "password")] {
            const bool right = passwordMatches(password, hash);
            return [this, uid, right] {
                judgeGuess(uid, right);
                open(uid);
                return object();
            };
        });
        return {};
    }

    Json::Value setPassword(WebRequest& request) {
        const int uid = request.uid;
        const std::string password = textOf(request.param, "newpwd");
        if (!isWellFormed(password)) throw Refusal("密码须为6～8位字母或数字");
        const std::string oldHash = hashOf(uid);
        // A first password has no old one to guess, so it neither counts as a guess nor waits.
        if (!oldHash.empty()) countGuess(uid);
        request.later(
            [this, uid, password, oldHash, old = textOf(request.param, "oldpwd"), cost = world_.options.hashCost] {
                const bool right = oldHash.empty() || passwordMatches(old, oldHash);
                // For a wrong old password the new hash stays empty. It is not stored, since
                // judgeGuess() throws first.
                std::string hash = right ? hashPassword(password, cost) : std::string();
                return [this, uid, oldHash, right, hash = std::move(hash)] {
                    if (!oldHash.empty()) judgeGuess(uid, right);
                    // Another request may have set a password meanwhile, which this one did not know.
                    if (hashOf(uid) != oldHash) throw Refusal("保险箱密码错误");
                    world_.records.set(uid, kPassword, object({{"hash", hash}}));
                    // Whoever has just set the password need not enter it again.
                    open(uid);
                    return object();
                };
            });
        return {};
    }

    // --- The gold

    static int amountIn(const Json::Value& param, const char* key) {
        const auto amount = wholeNumberOf(param, key);
        if (!amount) throw Refusal("金额须为整数");
        if (*amount <= 0) throw Refusal("请先选择金额");
        // Cut to the range of int instead of wrapping round, so a huge amount cannot turn into a
        // small or negative one.
        return static_cast<int>(std::min<std::int64_t>(*amount, INT_MAX));
    }

    int inBox(int uid) const { return world_.wallet.balance(uid, Asset::BoxGold); }
    // Counts in units, with the purse rounded down: 25,000 gold and 3 units in the box make 5.
    std::int64_t assetsOf(int uid) const { return world_.wallet.gold(uid) / kUnit + inBox(uid); }
    Json::Value balances(int uid) const {
        return object({{"money", world_.wallet.gold(uid)}, {"box_money", inBox(uid)}});
    }

    /// Unlike a plain credit it loses nothing at the ceiling of a balance.
    void handOver(int uid, int amount) {
        // Refuses the whole amount when the purse would pass its ceiling.
        if (world_.wallet.gold(uid) + amount * kUnit > Wallet::kMostBalance) throw Refusal("超过可携带的金币上限");
        world_.wallet.credit(uid, Asset::Gold, amount * kUnit);
    }

    Json::Value deposit(int uid, const Json::Value& param) {
        const Json::Value& terms = world_.data["config"]["box_config"];
        const int amount = amountIn(param, "save_money");
        const int limit = terms["box_vip_limit"][world_.accounts.get(uid).vipLevel].asInt();
        // A deposit is limited to a percentage of purse and box together: at 50 percent, somebody
        // with 10 units may put in 5 at once.
        if (amount > assetsOf(uid) * intOf(terms, "box_most") / 100) throw Refusal("超过单次可存入的金额");
        // The limit is given in single gold: 1,000,000 is 100 units, so with 60 in the box 40 more
        // fit. Subtracting in 64 bits avoids an overflow that adding two ints could cause.
        if (limit != kNoLimit && amount > limit / kUnit - inBox(uid)) throw Refusal("超过当前VIP等级的存储上限");
        // The fee comes out of the purse on top, and the box receives the bare amount.
        world_.wallet.pay(uid, Asset::Gold, withFee(amount, intOf(terms, "box_fee")));
        world_.wallet.credit(uid, Asset::BoxGold, amount);
        return balances(uid);
    }

    Json::Value withdraw(int uid, const Json::Value& param) {
        const int amount = amountIn(param, "draw_money");
        // Taking gold out carries no fee.
        world_.wallet.pay(uid, Asset::BoxGold, amount);
        handOver(uid, amount);
        return balances(uid);
    }

    Json::Value transfer(int uid, const Json::Value& param) {
        const Json::Value& terms = world_.data["config"]["transfer_config"];
        const int amount = amountIn(param, "give_money");
        const Account sender = world_.accounts.get(uid);
        const int receiver = world_.accounts.get(intOf(param, "tuid")).uid;
        if (receiver == uid) throw Refusal("不能给自己转账");
        // "transfer_lowest" is compared with purse and box together, in units, and not with the
        // amount sent.
        if (!intOf(terms, "transfer_open") || sender.vipLevel < intOf(terms, "transfer_vip") ||
            assetsOf(uid) < intOf(terms, "transfer_lowest")) {
            throw Refusal("您还不满足转账条件");
        }
        // The sender bears the fee: at 5 percent, 100 units cost 1,050,000 gold and the receiver
        // gets 1,000,000.
        world_.wallet.pay(uid, Asset::Gold, withFee(amount, intOf(terms, "transfer_fee")));
        handOver(receiver, amount);
        // The amount is stored in units and without the fee.
        world_.database.run("INSERT INTO transfers VALUES (?, ?, ?, ?)",
                            {uid, receiver, amount, world_.clock.unixTime()});
        // This message gives both figures in single gold, while the sender's answer below gives
        // "give_money" in units.
        world_.hall.send(receiver, protocol::HallMessage::SafeBoxMoved,
                         object({{field::kMoney, world_.wallet.gold(receiver)},
                                 {field::kSafeMoney, amount * kUnit},
                                 {field::kStr, fmt::format("{}给您转账{}万金币", sender.name, amount)}}));
        return object({{"money", world_.wallet.gold(uid)}, {"give_money", amount}});
    }

    Json::Value transfers(int uid, const Json::Value& param) {
        // Lists what the player sent, not what was received. Ordering by rowid puts the newest
        // first even among transfers of the same second.
        const auto rows = world_.database.run(
            "SELECT tuid, amount, time FROM transfers WHERE uid = ? AND time >= ? ORDER BY rowid DESC LIMIT ?",
            {uid, int64Of(param, "time"), kListLength});
        return arrayOf(rows, [this](const Row& row) {
            return object({{"tuid", row.integer(0)},
                           {"tuname", world_.accounts.get(row.integer(0)).name},
                           {"money", row.integer(1)},
                           {"create_time", row.int64(2)}});
        });
    }

    World& world_;
    Guesses guesses_;
    // Kept in memory alone, so after a restart the boxes are shut.
    std::set<int> unlocked_;  ///< Who has given the password since signing in.
};

const Install<SafeBox> install;

}  // namespace
}  // namespace server
