// The planted money trees, and the treasure pot beside them.

#include "rewards/prizes.h"

namespace server {
namespace {

constexpr const char* kRecord = "garden";
constexpr int kWateringGap = 2 * kSecondsAnHour;
constexpr int kWhole = 10000;  ///< Bonuses and shares count ten-thousandths.

class Garden {
public:
    explicit Garden(World& world) : world_(world) {
        on("TreeInfo", nullptr);
        on("TreeSeed", &Garden::plant);
        on("TreePick", &Garden::pick);
        on("TreeWater", &Garden::water);
        on("TreeFer", &Garden::fertilise);
        on("TreePen", &Garden::emptyPot);
        world.events.on<Deed>([this](const Deed& deed) {
            if (deed.kind == Deed::Kind::Purchase) countPurchase(deed.uid, deed.amount);
        });
    }

private:
    /// Changes the player's garden, and returns the gold that this brings in.
    using Work = std::int64_t (Garden::*)(const WebRequest&, Json::Value& garden);

    /// Every action answers with the whole garden.
    void on(const char* action, Work work) {
        world_.web.on(action, [this, work](WebRequest& request) {
            Json::Value garden = gardenOf(request.uid);
            const std::int64_t gold = work ? (this->*work)(request, garden) : 0;
            world_.records.set(request.uid, kRecord, garden);
            grant(world_, request.uid, PrizeKind::Gold, gold);
            return withBalances(world_, request.uid,
                                object({{"now", now()},
                                        {"tree", garden["tree"]},
                                        {"penmoney", garden["pot"]},
                                        {"is_get", isPotTaken(garden) ? 1 : 0},
                                        {"fer_count", garden["fertiliser"]},
                                        {"cur_fer", garden["fertiliser"]},
                                        {"add_money", gold}}));
        });
    }

    const Json::Value& config() const { return world_.data["config"]; }
    std::int64_t now() const { return world_.clock.unixTime(); }
    bool isPotTaken(const Json::Value& garden) const { return intOf(garden, "pot_day") == world_.clock.day(); }
    const Json::Value& seedOf(const Json::Value& tree) const {
        return entryWithId(config()["seed_conf"], intOf(tree, "sid"));
    }
    static std::string landKey(const WebRequest& request) { return std::to_string(intOf(request.param, "land_id")); }

    Json::Value gardenOf(int uid) const {
        const Json::Value garden = world_.records.get(uid, kRecord);
        return garden.isNull() ? world_.data["new_garden"] : garden;
    }

    static Json::Value& treeOn(const WebRequest& request, Json::Value& garden) {
        if (!garden["tree"].isMember(landKey(request))) throw Refusal("这块土地还没有种植");
        return garden["tree"][landKey(request)];
    }

    Json::Value& livingTreeOn(const WebRequest& request, Json::Value& garden) const {
        Json::Value& tree = treeOn(request, garden);
        if (now() >= int64Of(tree, "end")) throw Refusal("这棵树的寿命已到");
        return tree;
    }

    void countPurchase(int uid, int yuan) {
        Json::Value garden = gardenOf(uid);
        addTo(garden, "pot", std::int64_t{yuan} * intOf(config()["pen_conf"], "pay_each"));
        addTo(garden, "fertiliser", yuan / intOf(world_.data, "yuan_for_fertiliser"));
        world_.records.set(uid, kRecord, garden);
    }

    std::int64_t plant(const WebRequest& request, Json::Value& garden) {
        const Json::Value& land = entryWithId(config()["land_conf"], intOf(request.param, "land_id"));
        const Json::Value& seed = entryWithId(config()["seed_conf"], intOf(request.param, "seed_id"));
        const int vip = world_.accounts.get(request.uid).vipLevel;
        if (land.isNull() || seed.isNull()) throw Refusal("没有这块土地或这种种子");
        if (garden["tree"].isMember(landKey(request))) throw Refusal("这块土地已经种植了");
        if (vip < intOf(land, "vip_limit")) throw Refusal("VIP等级不足，这块土地还没有解锁");
        if (vip < intOf(seed, "vip_limit")) throw Refusal("VIP等级不足，还不能种植这种种子");
        world_.wallet.pay(request.uid, Asset::Diamonds, intOf(seed, "price"));

        garden["tree"][landKey(request)] = object({{"sid", seed["id"]},
                                                   {"hour", seed["hour_money"]},
                                                   {"score", 0},
                                                   {"start", now()},
                                                   {"end", now() + int64Of(seed, "cycle") * kSecondsAnHour},
                                                   {"watera", 0},
                                                   {"watert", 0},
                                                   {"fera", 0}});
        return 0;
    }

    /// Pays whole hours, and leaves the rest of an hour growing. A dead tree goes with its last gold.
    std::int64_t pick(const WebRequest& request, Json::Value& garden) {
        Json::Value& tree = treeOn(request, garden);
        const std::int64_t end = int64Of(tree, "end");
        const std::int64_t hours = (std::min(now(), end) - int64Of(tree, "start")) / kSecondsAnHour;
        if (hours < 1 && now() < end) throw Refusal("摇钱时间还没有到");

        const std::int64_t hourly =
            int64Of(tree, "hour") * (kWhole + intOf(tree, "watera") + intOf(tree, "fera")) / kWhole;
        const std::int64_t gold = hourly * hours;
        addTo(tree, "start", hours * kSecondsAnHour);
        addTo(tree, "score", gold);
        addTo(garden, "pot", gold * intOf(config()["pen_conf"], "expend_each") / kWhole);
        if (now() >= end) garden["tree"].removeMember(landKey(request));
        return gold;
    }

    std::int64_t water(const WebRequest& request, Json::Value& garden) {
        Json::Value& tree = livingTreeOn(request, garden);
        const int limit = intOf(seedOf(tree), "water_limit");
        if (intOf(tree, "watera") >= limit) throw Refusal("浇水加成已达上限");
        if (now() - int64Of(tree, "watert") < kWateringGap) throw Refusal("浇水时间还没有到");
        tree["watera"] = std::min(limit, intOf(tree, "watera") + intOf(seedOf(tree), "water_each"));
        tree["watert"] = now();
        return 0;
    }

    std::int64_t fertilise(const WebRequest& request, Json::Value& garden) {
        Json::Value& tree = livingTreeOn(request, garden);
        const int units = intOf(request.param, "times");
        const int limit = intOf(seedOf(tree), "fer_limit");
        if (units < 1 || units > intOf(garden, "fertiliser")) throw Refusal("肥料不足");
        if (intOf(tree, "fera") >= limit) throw Refusal("施肥已达上限");
        tree["fera"] = std::min<std::int64_t>(limit, intOf(tree, "fera") + units * int64Of(seedOf(tree), "fer_each"));
        addTo(garden, "fertiliser", -units);
        return 0;
    }

    std::int64_t emptyPot(const WebRequest&, Json::Value& garden) {
        const std::int64_t gold = int64Of(garden, "pot");
        if (isPotTaken(garden)) throw Refusal("聚宝盆每天只能领取一次");
        if (gold == 0) throw Refusal("聚宝盆里还没有金币");
        garden["pot"] = 0;
        garden["pot_day"] = world_.clock.day();
        return gold;
    }

    World& world_;
};

const Install<Garden> install;

}  // namespace
}  // namespace server
