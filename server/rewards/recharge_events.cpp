// What recharging earns besides the goods: a draw for each large purchase, and three packs for the total.

#include "rewards/prizes.h"

namespace server {
namespace {

// Holds "yuan", the total ever paid, "draws", those not yet used, and a flag under packKey for
// each pack that was claimed.
constexpr const char* kRecord = "recharge_events";
constexpr int kPacks = 3;

// These go to clients as the numbers 0, 1 and 2, so their order must not change.
enum PackState { kLocked, kReady, kClaimed };

// Packs count from 0 in the code and from 1 in the keys: pack 0 is "pay_total_gifts1". The same
// key is a claimed flag in the record and a PackState in an answer.
std::string packKey(int pack) {
    return "pay_total_gifts" + std::to_string(pack + 1);
}

class RechargeEvents {
public:
    explicit RechargeEvents(World& world) : world_(world) {
        world.events.on<Deed>([this](const Deed& deed) {
            if (deed.kind == Deed::Kind::Purchase) countPurchase(deed.uid, deed.amount);
        });
        world.web.on("PayGiftsInfo", [this](WebRequest& request) { return standing(request.uid); });
        world.web.on("PayLotteryTimes", [this](WebRequest& request) { return drawsLeft(request.uid); });
        world.web.on("PayLotteryReward", [this](WebRequest& request) { return draw(request.uid); });
        world.web.on("PayGiftsReward",
                     [this](WebRequest& request) { return claimPack(request.uid, intOf(request.param, "gifts")); });
        world.answers.extend(Answer::Status, [this](int uid, Json::Value& data) { merge(data, standing(uid)); });
        world.answers.extend(Answer::Config,
                             [this](int uid, Json::Value& data) { merge(data["achievement"]["st"], standing(uid)); });
    }

private:
    const Json::Value& lottery() const { return world_.data["config"]["payLottery"]; }
    const Json::Value& packs() const { return world_.data["config"]["pay_gifts_config"]["config"]; }

    // Each purchase adds to the total, but a draw comes only from a single payment that reaches
    // pay_lottery_rmb, and never more than one. With a limit of 50, one payment of 200 earns one
    // draw, and five payments of 10 earn none.
    void countPurchase(int uid, int yuan) {
        Json::Value record = world_.records.get(uid, kRecord);
        addTo(record, "yuan", yuan);
        if (yuan >= intOf(lottery(), "pay_lottery_rmb")) addTo(record, "draws");
        world_.records.set(uid, kRecord, record);
    }

    PackState stateOf(const Json::Value& record, int pack) const {
        // The flag is tested first because the total is not spent by a claim: it still reaches the
        // pack's price afterwards, and the pack would look ready again.
        if (intOf(record, packKey(pack)) != 0) return kClaimed;
        return intOf(record, "yuan") >= intOf(packs()[pack], "pay") ? kReady : kLocked;
    }

    // Builds the one view of a player's progress that the PayGiftsInfo, status and configuration
    // answers share, so a key added here shows up in all three.
    Json::Value standing(int uid) const {
        const Json::Value record = world_.records.get(uid, kRecord);
        Json::Value data =
            object({{"pay_total_activity", intOf(record, "yuan")}, {"pay_lottery_times", intOf(record, "draws")}});
        for (int pack = 0; pack < kPacks; ++pack) data[packKey(pack)] = stateOf(record, pack);
        return data;
    }

    Json::Value drawsLeft(int uid) const {
        return object({{"pay_lottery_time", intOf(world_.records.get(uid, kRecord), "draws")}});
    }

    Json::Value draw(int uid) {
        Json::Value record = world_.records.get(uid, kRecord);
        if (intOf(record, "draws") < 1) throw Refusal("您还没有抽奖机会，充值即可获得");
        // The draw is used up and stored before the gold is granted. drawsLeft reads the store
        // again below, so it needs this write to report the new number.
        addTo(record, "draws", -1);
        world_.records.set(uid, kRecord, record);

        const int gold =
            world_.random.between(intOf(lottery(), "pay_lottery_min"), intOf(lottery(), "pay_lottery_max"));
        grant(world_, uid, PrizeKind::Gold, gold);
        Json::Value answer = drawsLeft(uid);
        answer["add_money"] = gold;
        return withBalances(world_, uid, answer);
    }

    Json::Value claimPack(int uid, int pack) {
        Json::Value record = world_.records.get(uid, kRecord);
        // The range test must stay in front of stateOf, which uses the number as an index into the
        // packs. The client's "gifts" therefore counts from 0, and 3 is refused.
        if (pack < 0 || pack >= kPacks || stateOf(record, pack) != kReady) throw Refusal("这个礼包现在不能领取");
        record[packKey(pack)] = 1;
        world_.records.set(uid, kRecord, record);
        // The pack's own configuration entry is handed over as the bundle to grant.
        grant(world_, uid, packs()[pack]);
        return withBalances(world_, uid, object());
    }

    World& world_;
};

const Install<RechargeEvents> install;

}  // namespace
}  // namespace server
