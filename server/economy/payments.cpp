/*
 * Turns a web request into a row of the orders table and, when the practice page for its id is
 * fetched, turns that row into diamonds or gold. Delivery credits the goods, adds the payment to
 * the player's "spending" record, raises the VIP level, tells the listeners and sends the new
 * balances, in that order. The sign-in and config answers read the same record through spending(),
 * which clears totals that have run out.
 */
#include "economy/payments.h"

#include "base/secrets.h"
#include "economy/balances.h"
#include "protocol/fields.h"
#include "protocol/hall.h"

namespace server {

namespace field = protocol::field;

namespace {

constexpr int kAlipay = 1;
constexpr int kWeChat = 2;
constexpr int kOrderDigits = 32;
constexpr int kMostYuan = 100'000;
constexpr int kDaysInMonth = 30;
// The record holds "pay_total", "daily_pay_total", "month_pay_count", "offers_today" and the "day"
// on which they were last counted.
constexpr const char* kSpending = "spending";

const Install<Payments> install;

}  // namespace

Payments::Payments(World& world) : world_(world) {
    world.database.run("CREATE TABLE IF NOT EXISTS orders (id TEXT PRIMARY KEY, uid INT, pos INT, yuan INT)");
    world.web.on("PayOrder", [this](WebRequest& request) {
        return object({{"pay_type", kAlipay},
                       {"order_id", placeOrder(request)},
                       {"total_fee", intOf(request.param, "total_fee")},
                       {"order_name", "练习支付"}});
    });
    world.web.on("PayOrderWXNew", [this](WebRequest& request) {
        return object(
            {{"pay_type", kWeChat}, {"prepayid", placeOrder(request)}, {"timestamp", world_.clock.unixTime()}});
    });
    // An id that is unknown or already delivered yields no file.
    world.web.serveFiles("/practice-pay/", [this](const std::string& orderId) {
        return complete(orderId) ? std::optional<std::string>("paid") : std::nullopt;
    });
    world.answers.extend(Answer::SignIn, [this](int uid, Json::Value& data) {
        data["daily_pay_money"] = intOf(spending(uid), "offers_today");
    });
    world.answers.extend(Answer::Config, [this](int uid, Json::Value& data) {
        const Json::Value spent = spending(uid);
        for (const char* key : {"pay_total", "daily_pay_total", "month_pay_count"}) {
            data["achievement"]["st"][key] = intOf(spent, key);
        }
    });
}

int Payments::fireworksTier(int yuan) const {
    // The tier is the price's place in the configured list, counted from 1. That leaves 0 free to
    // mean "no such price", which placeOrder() uses to refuse an order.
    const std::vector<int> prices = intsOf(world_.data["config"], "pay_more_rmb");
    const auto found = std::ranges::find(prices, yuan);
    return found == prices.end() ? 0 : static_cast<int>(found - prices.begin()) + 1;
}

std::string Payments::placeOrder(const WebRequest& request) {
    const int yuan = intOf(request.param, "total_fee");
    const int pos = intOf(request.param, "pos");
    // Fireworks must match a listed price and the bankrupt offer its one configured price. Other
    // kinds need only lie between 1 and 100,000 yuan.
    const bool wrongPrice =
        yuan < 1 || yuan > kMostYuan || (PayKind(pos) == PayKind::Fireworks && fireworksTier(yuan) == 0) ||
        (PayKind(pos) == PayKind::BankruptOffer && yuan != intOf(world_.data["config"]["daily_pay_money"], "rmb"));
    if (wrongPrice) throw Refusal("订单金额不正确");

    std::string id = "practice_" + randomHex(kOrderDigits);
    // Delivery takes player, kind and price from this row, not from a later request, so what was
    // checked above is what gets credited.
    world_.database.run("INSERT INTO orders VALUES (?, ?, ?, ?)", {id, request.uid, pos, yuan});
    return id;
}

bool Payments::complete(const std::string& orderId) {
    bool delivered = false;
    world_.attempt([&] {
        // The id is the primary key, so the loop runs once or not at all.
        for (const Row& row : world_.database.run("SELECT uid, pos, yuan FROM orders WHERE id = ?", {orderId})) {
            // The row goes in the same attempt as the delivery, so a second fetch of the same id
            // finds nothing to deliver.
            world_.database.run("DELETE FROM orders WHERE id = ?", {orderId});
            deliver({row.integer(0), PayKind(row.integer(1)), row.integer(2)});
            // Set last, so it stays false if deliver() throws.
            delivered = true;
        }
    });
    return delivered;
}

void Payments::deliver(const OrderPaid& order) {
    const auto [uid, kind, yuan] = order;
    if (kind == PayKind::BankruptOffer) {
        // This offer pays a fixed amount of gold from the configuration and no diamonds.
        world_.wallet.credit(uid, Asset::Gold, intOf(world_.data["config"]["daily_pay_money"], "money"));
    } else {
        // Only fireworks draw a multiplier: 30 yuan with a drawn 3 bring 90 diamonds, while any
        // other diamond order brings one per yuan.
        const int lucky =
            kind == PayKind::Fireworks ? world_.random.pick(world_.data["fireworks_multipliers"]).asInt() : 1;
        world_.wallet.credit(uid, Asset::Diamonds, std::int64_t{yuan} * lucky);
    }
    // Counted before the events go out, so listeners already find the new totals and VIP level.
    count(order);
    world_.events.emit(Deed{uid, Deed::Kind::Purchase, yuan});
    world_.events.emit(order);

    // Read after the events, so that whatever a listener has credited is included in what the
    // player is told.
    Json::Value packet = balancesOf(world_, uid);
    merge(packet,
          object({{field::kVlevelNew, world_.accounts.get(uid).vipLevel},
                  {field::kAddrmb, yuan},
                  {field::kPos, static_cast<int>(kind)},
                  {field::kTree, world_.answers.build(Answer::Config, uid, world_.data["config"])["tree"]["info"]}}));
    world_.hall.send(uid, protocol::HallMessage::PaymentDelivered, packet);
}

void Payments::count(const OrderPaid& order) {
    Json::Value spent = spending(order.uid);
    const auto raise = [&](const char* key, int by) { spent[key] = int64Of(spent, key) + by; };
    // spending() has already zeroed expired totals, so these additions start from the right base.
    raise("pay_total", order.yuan);
    raise("daily_pay_total", order.yuan);
    raise("month_pay_count", 1);
    if (order.kind == PayKind::BankruptOffer) raise("offers_today", 1);
    world_.records.set(order.uid, kSpending, spent);

    // Reads the record stored just above, so that store has to come first.
    const int earned = earnedVipLevel(order.uid);
    // The level can rise here but not fall: an account at 5 whose payments earn 3 stays at 5.
    world_.accounts.update(order.uid,
                           [earned](Account& account) { account.vipLevel = std::max(account.vipLevel, earned); });
}

int Payments::earnedVipLevel(int uid) const {
    const int paid = intOf(spending(uid), "pay_total");
    int earned = 0;
    // Counts the thresholds that the total reaches, so their order does not matter. With
    // thresholds of 10, 50 and 100, a total of 60 earns level 2.
    for (const Json::Value& level : world_.data["config"]["vip"]) earned += intOf(level, "rmb") <= paid;
    return earned;
}

/// The player's totals, less those of a day or a month that is over.
Json::Value Payments::spending(int uid) const {
    // Changes a copy; the cleared totals reach the record only when count() stores them.
    Json::Value spent = world_.records.get(uid, kSpending);
    const int today = world_.clock.day();
    const int lastDay = intOf(spent, "day");
    if (lastDay != today) spent["daily_pay_total"] = spent["offers_today"] = 0;
    // Months are blocks of 30 day numbers, not calendar months: days 59 and 60 fall into blocks 1
    // and 2, so the count restarts between them.
    if (lastDay / kDaysInMonth != today / kDaysInMonth) spent["month_pay_count"] = 0;
    spent["day"] = today;
    return spent;
}

}  // namespace server
