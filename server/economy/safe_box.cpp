// The safe box, its password, and transfers between players. Amounts count ten thousands.

#include "base/secrets.h"
#include "world.h"

namespace server {
namespace {

constexpr std::int64_t kUnit = 10'000;
constexpr int kNoLimit = -1;
constexpr int kGoldReceived = 4009;
constexpr int kListLength = 50;
constexpr const char* kPassword = "box_password";

bool isWellFormed(const std::string& password) {
    return password.size() >= 6 && password.size() <= 8 &&
           std::ranges::all_of(password, [](unsigned char c) { return c < 0x80 && std::isalnum(c); });
}

std::int64_t withFee(int amount, int percent) {
    return amount * kUnit * (100 + percent) / 100;
}

class SafeBox {
public:
    explicit SafeBox(World& world) : world_(world) {
        world.database.run("CREATE TABLE IF NOT EXISTS transfers (uid INT, tuid INT, amount INT, time INT)");
        world.web.on("BoxPwdSave", [this](WebRequest& request) { return setPassword(request.uid, request.param); });
        world.web.on("BoxPwdChecked",
                     [this](WebRequest& request) { return unlock(request.uid, textOf(request.param, "password")); });
        onUnlocked("BoxSaveMoney", &SafeBox::deposit);
        onUnlocked("BoxDrawMoney", &SafeBox::withdraw);
        onUnlocked("Transfer", &SafeBox::transfer);
        onUnlocked("TransferList", &SafeBox::transfers);
        world.events.on<SignedIn>([this](const SignedIn& event) { unlocked_.erase(event.uid); });
        world.answers.extend(
            Answer::SignIn, [this](int uid, Json::Value& data) { data["box_pwd"] = hashOf(uid).empty() ? "" : "set"; });
    }

private:
    void onUnlocked(const char* action, Json::Value (SafeBox::*handler)(int, const Json::Value&)) {
        world_.web.on(action, [this, handler](WebRequest& request) {
            if (!unlocked_.contains(request.uid)) throw Refusal("请先输入保险箱密码");
            return (this->*handler)(request.uid, request.param);
        });
    }

    // --- The password

    std::string hashOf(int uid) const { return textOf(world_.records.get(uid, kPassword), "hash"); }

    Json::Value unlock(int uid, const std::string& password) {
        if (hashOf(uid).empty() || !passwordMatches(password, hashOf(uid))) throw Refusal("保险箱密码错误");
        unlocked_.insert(uid);
        return object();
    }

    Json::Value setPassword(int uid, const Json::Value& param) {
        const std::string password = textOf(param, "newpwd");
        if (!isWellFormed(password)) throw Refusal("密码须为6～8位字母或数字");
        if (!hashOf(uid).empty()) unlock(uid, textOf(param, "oldpwd"));
        world_.records.set(uid, kPassword, object({{"hash", hashPassword(password, world_.options.hashCost)}}));
        unlocked_.insert(uid);
        return object();
    }

    // --- The gold

    static int amountIn(const Json::Value& param, const char* key) {
        if (intOf(param, key) <= 0) throw Refusal("请先选择金额");
        return intOf(param, key);
    }

    int inBox(int uid) const { return world_.wallet.balance(uid, Asset::BoxGold); }
    std::int64_t assetsOf(int uid) const { return world_.wallet.gold(uid) / kUnit + inBox(uid); }
    Json::Value balances(int uid) const {
        return object({{"money", world_.wallet.gold(uid)}, {"box_money", inBox(uid)}});
    }

    /// Unlike a plain credit it loses nothing at the ceiling of a balance.
    void handOver(int uid, int amount) {
        if (world_.wallet.gold(uid) + amount * kUnit > Wallet::kMostBalance) throw Refusal("超过可携带的金币上限");
        world_.wallet.credit(uid, Asset::Gold, amount * kUnit);
    }

    Json::Value deposit(int uid, const Json::Value& param) {
        const Json::Value& terms = world_.data["config"]["box_config"];
        const int amount = amountIn(param, "save_money");
        const int limit = terms["box_vip_limit"][world_.accounts.get(uid).vipLevel].asInt();
        if (amount > assetsOf(uid) * intOf(terms, "box_most") / 100) throw Refusal("超过单次可存入的金额");
        if (limit != kNoLimit && amount > limit / kUnit - inBox(uid)) throw Refusal("超过当前VIP等级的存储上限");
        world_.wallet.pay(uid, Asset::Gold, withFee(amount, intOf(terms, "box_fee")));
        world_.wallet.credit(uid, Asset::BoxGold, amount);
        return balances(uid);
    }

    Json::Value withdraw(int uid, const Json::Value& param) {
        const int amount = amountIn(param, "draw_money");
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
        if (!intOf(terms, "transfer_open") || sender.vipLevel < intOf(terms, "transfer_vip") ||
            assetsOf(uid) < intOf(terms, "transfer_lowest")) {
            throw Refusal("您还不满足转账条件");
        }
        world_.wallet.pay(uid, Asset::Gold, withFee(amount, intOf(terms, "transfer_fee")));
        handOver(receiver, amount);
        world_.database.run("INSERT INTO transfers VALUES (?, ?, ?, ?)",
                            {uid, receiver, amount, world_.clock.unixTime()});
        world_.hall.send(receiver, kGoldReceived,
                         object({{"money", world_.wallet.gold(receiver)},
                                 {"safe_money", amount * kUnit},
                                 {"str", fmt::format("{}给您转账{}万金币", sender.name, amount)}}));
        return object({{"money", world_.wallet.gold(uid)}, {"give_money", amount}});
    }

    Json::Value transfers(int uid, const Json::Value& param) {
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
    std::set<int> unlocked_;  ///< Who has given the password since signing in.
};

const Install<SafeBox> install;

}  // namespace
}  // namespace server
