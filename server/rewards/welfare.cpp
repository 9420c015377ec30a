// The week's three lucky cards, and relief for a player who has lost everything.

#include "protocol/web.h"
#include "rewards/prizes.h"

namespace server {
namespace {

// Holds "drawn", the number of cards bought in the current week.
constexpr const char* kCardRecord = "lucky_cards";
constexpr const char* kReliefRecord = "relief";
// The gold that one unit of the BoxGold balance stands for.
constexpr int kBoxUnit = 10000;

using protocol::web::kRichInTheBank;
using protocol::web::LuckyCardRefusal;

class Welfare {
public:
    explicit Welfare(World& world) : world_(world) {
        world.web.on("CardGetNew", [this](WebRequest& request) { return drawCard(request.uid); });
        world.web.on("BrokeGet", [this](WebRequest& request) { return giveRelief(request.uid); });
        world.answers.extend(Answer::Status, [this](int uid, Json::Value& data) {
            data["week_num"] = intOf(cards(uid), "drawn");
            data["broke_num"] = reliefLeft(uid);
        });
    }

private:
    /// Day 0 was a Thursday, and weeks start on Mondays.
    Json::Value cards(int uid) const { return recordFor(world_, uid, kCardRecord, (world_.clock.day() + 3) / 7); }
    Json::Value relief(int uid) const { return recordFor(world_, uid, kReliefRecord, world_.clock.day()); }
    // "given" belongs to today's record, so the full number is back on the next day.
    int reliefLeft(int uid) const { return intOf(world_.data, "reliefs_a_day") - intOf(relief(uid), "given"); }

    Json::Value drawCard(int uid) {
        const Json::Value& terms = world_.data["config"]["achievement"]["card_list"];
        Json::Value record = cards(uid);
        // Each further card of the week has its own price, found by the number already drawn. With
        // prices 2, 5 and 10, the fourth draw reads past the end, gets 0 and is refused. A price
        // of 0 therefore ends the list and can't stand for a free card.
        const int price = terms["card_rmb_arr"][intOf(record, "drawn")].asInt();
        if (price == 0) throw Refusal("本周的抽奖次数已经用完", LuckyCardRefusal::NoDrawsLeft);
        // The debit tests the balance and takes the price in one step, and comes before the draw
        // is counted, so a refused player keeps the turn.
        if (!world_.wallet.debit(uid, Asset::Diamonds, price)) throw Refusal("钻石不足", LuckyCardRefusal::NoDiamonds);
        addTo(record, "drawn");
        world_.records.set(uid, kCardRecord, record);

        const int prize = drawByWeight(world_, terms["content"]);
        // The prize grows with the price paid: a "number" of 1000 on a card that cost 5 diamonds
        // gives 5000 gold.
        const int gold = intOf(terms["content"][prize], "number") * price;
        grant(world_, uid, PrizeKind::Gold, gold);
        // The "id" is the card's position in "content", so the order of that list matters to
        // clients.
        return withBalances(world_, uid, object({{"id", prize}, {"add_money", gold}, {"week_count", 0}}));
    }

    Json::Value giveRelief(int uid) {
        const Json::Value& config = world_.data["config"];
        const int threshold = intOf(config, "brokeMoney");
        // The player must hold less than the threshold; exactly the threshold is refused.
        if (world_.wallet.gold(uid) >= threshold || reliefLeft(uid) <= 0) throw Refusal("现在不能领取破产补助");
        // Gold in the box counts against relief as well, with a refusal of its own. The product is
        // taken in 64 bits because 300000 units already make 3000000000, more than an int holds.
        if (std::int64_t{world_.wallet.balance(uid, Asset::BoxGold)} * kBoxUnit >= threshold) {
            throw Refusal("保险箱里还有金币", kRichInTheBank);
        }
        Json::Value record = relief(uid);
        addTo(record, "given");
        // Stored before the answer is built, since reliefLeft reads the record again for
        // "broke_num".
        world_.records.set(uid, kReliefRecord, record);

        // A relief of 2000 with a VIP factor of 3 pays 6000; without a VIP level the factor is 1.
        const int gold = intOf(config, "broke_give_money") * vipFactor(world_, uid, "broke_addition");
        grant(world_, uid, PrizeKind::Gold, gold);
        return withBalances(world_, uid, object({{"broke_num", reliefLeft(uid)}, {"broke_give_money", gold}}));
    }

    World& world_;
};

const Install<Welfare> install;

}  // namespace
}  // namespace server
