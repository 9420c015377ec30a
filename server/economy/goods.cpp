// The catalogue, and the two exchanges that buy from it: the shop's and the prize-ticket mall's.

#include "economy/balances.h"

namespace server {
namespace {

// Stands for "no daily limit" and "no successor". It must differ from 0, which as a limit means
// sold out.
constexpr int kNone = -1;
constexpr const char* kBoughtToday = "goods_today";
constexpr int kLogLength = 50;

Asset currencyOf(const Json::Value& goods) {
    const int kind = intOf(goods, "p_type");
    // Any other kind, a missing one included, is priced in diamonds.
    return kind == 2 ? Asset::Gold : kind == 3 ? Asset::Tickets : Asset::Diamonds;
}

const Json::Value* findGoods(const Json::Value& list, int id) {
    for (const Json::Value& goods : list) {
        if (intOf(goods, "id") == id) return &goods;
    }
    return nullptr;
}

class Goods {
public:
    explicit Goods(World& world) : world_(world) {
        world.database.run("CREATE TABLE IF NOT EXISTS goods_log (uid INT, pos INT, text TEXT, date INT)");
        world.web.on("GoodsList", [this](WebRequest& request) { return catalogue(request.uid); });
        world.web.on("ExchangeMoney", [this](WebRequest& request) {
            return buy(request, {"g1_list", "g3_list", "g5_list"});
        });
        world.web.on("ExchangeAward", [this](WebRequest& request) { return buy(request, {"g2_list"}); });
        world.web.on("GoodsLog", [this](WebRequest& request) { return log(request.uid, intOf(request.param, "pos")); });
    }

private:
    const Json::Value& list(const char* name) const { return memberOf(world_.data["goods"], name); }

    // The record holds the day and a count for each goods id, such as {"day": 20, "7": 2}. A
    // record of another day is ignored, so the counts start afresh without a timer.
    Json::Value boughtToday(int uid) const {
        const Json::Value record = world_.records.get(uid, kBoughtToday);
        return intOf(record, "day") == world_.clock.day() ? record : object({{"day", world_.clock.day()}});
    }

    /// With what is left of the day's limit.
    Json::Value offerOf(int uid, Json::Value goods) const {
        // Expects goods straight from the data file: a second pass would subtract the purchases
        // again and turn kNone into 0, which is sold out. With a limit of 5 and 2 bought, 3 are
        // left.
        const int bought = intOf(boughtToday(uid), textOf(goods, "id"));
        goods["limit_num"] = goods.isMember("limit_num") ? std::max(intOf(goods, "limit_num") - bought, 0) : kNone;
        if (!goods.isMember("limit_nextid")) goods["limit_nextid"] = kNone;
        return goods;
    }

    Json::Value catalogue(int uid) const {
        Json::Value lists = world_.data["goods"];
        for (Json::Value& each : lists) {
            for (Json::Value& goods : each) {
                goods = offerOf(uid, goods);
                // Looked up in the data file, not in the copy that this loop rewrites, so the
                // successor's limit is still whole. The step is taken once: a successor that is
                // sold out as well is shown with 0 left.
                const Json::Value* successor = findGoods(list("g3_list"), intOf(goods, "limit_nextid"));
                if (successor && intOf(goods, "limit_num") == 0) goods = offerOf(uid, *successor);
            }
        }
        return lists;
    }

    Json::Value buy(const WebRequest& request, std::initializer_list<const char*> lists) {
        for (const char* name : lists) {
            // The request names only an id, and the price and gifts come from the data file. Goods
            // in lists that this action was not given count as not found.
            const Json::Value* goods = findGoods(list(name), intOf(request.param, "goods_id"));
            if (goods) return sell(request.uid, offerOf(request.uid, *goods), intOf(request.param, "pos"));
        }
        throw Refusal("商品不存在");
    }

    Json::Value sell(int uid, const Json::Value& goods, int pos) {
        // Goods without a limit carry kNone here and pass.
        if (intOf(goods, "limit_num") == 0) throw Refusal("今日购买次数已用完");
        world_.wallet.pay(uid, currencyOf(goods), intOf(goods, "price"));
        grant(world_, uid, goods["gives"]);
        if (currencyOf(goods) == Asset::Diamonds) {
            // A bonus on top of the gold just granted, for diamond purchases only: 10000 gold at
            // 15 percent adds 1500, rounded down.
            world_.wallet.credit(uid, Asset::Gold, int64Of(goods["gives"], "money") * vipBonus(uid) / 100);
        }

        // Carries today's date even when the stored record is older, so saving it also drops the
        // old counts.
        Json::Value today = boughtToday(uid);
        const std::string id = textOf(goods, "id");
        today[id] = intOf(today, id) + 1;
        world_.records.set(uid, kBoughtToday, today);
        world_.database.run("INSERT INTO goods_log VALUES (?, ?, ?, ?)",
                            {uid, pos, "成功兑换 " + textOf(goods, "name"), world_.clock.unixTime()});
        return balancesOf(world_, uid);
    }

    int vipBonus(int uid) const {
        const int level = world_.accounts.get(uid).vipLevel;
        // Level 1 reads the first entry, hence the guard for level 0. A level past the end of the
        // list reads as null and gives 0.
        return level > 0 ? intOf(memberOf(world_.data["config"], "vip")[level - 1], "money_addtion") : 0;
    }

    Json::Value log(int uid, int pos) const {
        // The rowid grows with each insert, so the newest entries come first and the limit cuts
        // off the oldest.
        const auto rows = world_.database.run(
            "SELECT text, date FROM goods_log WHERE uid = ? AND pos = ? ORDER BY rowid DESC LIMIT ?",
            {uid, pos, kLogLength});
        const auto entry = [](const Row& row) { return object({{"text", row.text(0)}, {"date", row.int64(1)}}); };
        return object({{"goodslogs", arrayOf(rows, entry)}});
    }

    World& world_;
};

const Install<Goods> install;

}  // namespace
}  // namespace server
