// The prize wheel, which is spun for gold, and the lucky draw, which is spun for diamonds and has a pot.

#include "protocol/web.h"
#include "rewards/prizes.h"
#include "social/leaderboards.h"

namespace server {
namespace {

constexpr const char* kFreeDrawRecord = "free_draws";
// One record for the whole server, kept under Records::kServer and not under a player. It holds
// both "pot" and "winners".
constexpr const char* kPotRecord = "lucky_draw";
constexpr int kWinnersKept = 20;
constexpr int kSecondsBetweenBots = 420;

// The number is cast without a test, so the configured types must be values of PrizeKind. One that
// assetOf doesn't list is paid in gold.
PrizeKind kindOf(const Json::Value& prize) {
    return static_cast<PrizeKind>(intOf(prize, "type"));
}

class Wheels {
public:
    explicit Wheels(World& world) : world_(world) {
        world.web.on("RouletteReward",
                     [this](WebRequest& request) { return spin(request.uid, intOf(request.param, "index")); });
        world.web.on("LuckyDraw", [this](WebRequest& request) { return draw(request.uid); });
        world.web.on("LuckyDrawRecord", [this](WebRequest&) { return record(); });
        world.events.on<FreeDrawsWon>([this](const FreeDrawsWon& won) { addFreeDraws(won.uid, won.count); });
        // A new account starts with its welcome draws, by the same way that won ones are added.
        world.events.on<AccountCreated>(
            [this](const AccountCreated& event) { addFreeDraws(event.uid, intOf(terms(), "welcome_draws")); });
        world.answers.extend(Answer::Status, [this](int uid, Json::Value& data) {
            data["free_times"] = freeDraws(uid);
            data["lucky_draw_pond"] = std::to_string(pot());
        });
    }

private:
    Json::Value spin(int uid, int multiplier) {
        const Json::Value& wheel = world_.data["config"]["roulette"];
        // The client's "index" is the multiplier itself, not a position. It scales both stake and
        // prize, so it is tested before any gold moves. At 5, a minBet of 1000 costs 5000 and a
        // prize of 3000 pays 15000.
        if (multiplier != 1 && multiplier != 2 && multiplier != 5) throw Refusal("没有这个倍数");
        if (!world_.wallet.debit(uid, Asset::Gold, intOf(wheel, "minBet") * multiplier)) {
            throw Refusal("金币不足", protocol::web::kSpinRefused);
        }
        // The prize is drawn only once the stake is paid, so a refused spin draws nothing.
        const Json::Value& prize = wheel["list"][drawByWeight(world_, wheel["list"])];
        grant(world_, uid, kindOf(prize), intOf(prize, "property") * multiplier);
        return withBalances(world_, uid, object({{"id", prize["id"]}}));
    }

    // --- The lucky draw

    const Json::Value& terms() const { return world_.data["lucky_draw"]; }
    const Json::Value& prizes() const { return world_.data["config"]["lucky_draw"]["list"]; }

    int freeDraws(int uid) const { return intOf(world_.records.get(uid, kFreeDrawRecord), "left"); }
    // The count may be negative: draw passes -1 to use one up, after it has seen that at least one
    // is left.
    void addFreeDraws(int uid, int count) {
        world_.records.set(uid, kFreeDrawRecord, object({{"left", freeDraws(uid) + count}}));
    }

    /// The house never lets it fall below its seed.
    std::int64_t pot() const {
        // The seed is applied on reading, not stored. With a seed of 100000, a stored 40000 reads
        // as 100000, and so does a record that does not exist yet. Read the pot through this
        // method and not from the record.
        return std::max(int64Of(world_.records.get(Records::kServer, kPotRecord), "pot"), int64Of(terms(), "pot_seed"));
    }

    // The pot and the winners share one record that is replaced whole, so each win must bring the
    // pot's new value along, even if it has not changed.
    void noteWin(int uid, std::int64_t gold, std::int64_t time, std::int64_t potLeft) {
        Json::Value winners = world_.records.get(Records::kServer, kPotRecord)["winners"];
        // The newest win goes to the front, so cutting the list to 20 drops the oldest.
        winners.insert(0, object({{"uname", world_.accounts.get(uid).name},
                                  {"money", std::to_string(gold)},
                                  {"create_time", std::to_string(time)}}));
        if (winners.size() > kWinnersKept) winners.resize(kWinnersKept);
        world_.records.set(Records::kServer, kPotRecord, object({{"pot", potLeft}, {"winners", winners}}));
    }

    Json::Value record() {
        // Invented wins are added only while the server has no record at all. Once someone has
        // drawn, the list holds real wins and is left alone.
        if (world_.records.get(Records::kServer, kPotRecord).isNull()) giveBotsAPast();
        return object({{"need_rmb", terms()["price"]},
                       {"pond", std::to_string(pot())},
                       {"data", world_.records.get(Records::kServer, kPotRecord)["winners"]}});
    }

    void giveBotsAPast() {
        // Counts down from the oldest win, because noteWin puts each new one in front.
        for (int ago = kWinnersKept; ago > 0; --ago) {
            const int gold = intOf(prizes()[drawByWeight(world_, prizes())], "property");
            // Each win falls into a span of its own: 8400 to 8819 seconds ago for the first, 420
            // to 839 for the last. The spans don't overlap, so the list stays in order of time.
            const std::int64_t time = world_.clock.unixTime() - world_.random.between(0, kSecondsBetweenBots - 1) -
                                      std::int64_t{ago} * kSecondsBetweenBots;
            // Prizes without an amount are skipped, so the list can begin with fewer than 20
            // names. The pot is passed back as it was read, so these wins take nothing from it.
            if (gold > 0) noteWin(world_.random.pick(world_.bots.all()), gold, time, pot());
        }
    }

    Json::Value draw(int uid) {
        // Free draws are used up before diamonds are asked for.
        if (freeDraws(uid) > 0) {
            addFreeDraws(uid, -1);
        } else if (!world_.wallet.debit(uid, Asset::Diamonds, intOf(terms(), "price"))) {
            throw Refusal("您的钻石不足", protocol::web::kNoDiamondsToDraw);
        }
        const Json::Value& prize = prizes()[drawByWeight(world_, prizes())];
        // Each draw adds its share, a free one too, and does so before the prize is worked out, so
        // a jackpot is a part of the enlarged pot.
        const std::int64_t full = pot() + intOf(terms(), "pot_share");
        // With a pot of 100000, a share of 50 and 10 percent, `full` is 100050, the winner gets
        // 10005 and 90045 stays. Any other prize takes nothing and leaves the whole 100050.
        const std::int64_t fromPot = kindOf(prize) == PrizeKind::Jackpot ? full * intOf(prize, "percent") / 100 : 0;
        const std::int64_t gold = intOf(prize, "property") + fromPot;
        // The amount is in the prize's own kind, which need not be gold. A jackpot goes through
        // the same call and is credited as gold.
        grant(world_, uid, kindOf(prize), gold);
        // This stores the new pot, so it must come before the answer, which reads the pot again.
        noteWin(uid, gold, world_.clock.unixTime(), full - fromPot);
        return withBalances(world_, uid,
                            object({{"id", prize["id"]},
                                    {"property", gold},
                                    {"pond", std::to_string(pot())},
                                    {"free_times", freeDraws(uid)},
                                    {"time", std::to_string(world_.clock.unixTime())}}));
    }

    World& world_;
};

const Install<Wheels> install;

}  // namespace
}  // namespace server
