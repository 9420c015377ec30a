// The two discounted packs: a new player's, once, and a bankrupt player's, once a day. Each comes on top of the
// diamonds that its price buys.

#include "economy/payments.h"
#include "protocol/fields.h"
#include "protocol/hall.h"
#include "rewards/prizes.h"

namespace server {

namespace field = protocol::field;

namespace {

constexpr const char* kNewPlayerRecord = "new_player_pack";
constexpr const char* kReliefRecord = "relief_pack";

/// What a client shows flying in, by the keys of a pack: the rest it only counts.
constexpr std::pair<const char*, PrizeKind> kFlyIns[] = {
    {"money", PrizeKind::Gold},
    {"rmb", PrizeKind::Diamonds},
    {"coin", PrizeKind::Tickets},
    {"forbidden_card", PrizeKind::ForbiddenCard},
    {"change_card", PrizeKind::ChangeCard},
};

class Packs {
public:
    explicit Packs(World& world) : world_(world) {
        world.events.on<OrderPaid>([this](const OrderPaid& order) { deliver(order); });
        world.answers.extend(Answer::Status, [this](int uid, Json::Value& data) {
            data["get_new_gift"] = intOf(newPlayerPack(uid), "bought");
            data["break_pay"] = intOf(reliefPack(uid), "bought");
        });
        world.answers.extend(Answer::Config, [this](int uid, Json::Value& data) {
            data["achievement"]["st"]["get_new_gift"] = intOf(newPlayerPack(uid), "bought");
        });
    }

private:
    Json::Value newPlayerPack(int uid) const { return world_.records.get(uid, kNewPlayerRecord); }
    Json::Value reliefPack(int uid) const { return recordFor(world_, uid, kReliefRecord, world_.clock.day()); }

    void deliver(const OrderPaid& order) {
        const Json::Value& config = world_.data["config"];
        const Json::Value& welcome = config["new_gift"]["config"]["6"];
        const Json::Value& relief = config["daily_pay"];
        if (order.kind == PayKind::NewPlayerPack && order.yuan == intOf(welcome, "ori_price")) {
            giveOnce(order.uid, kNewPlayerRecord, newPlayerPack(order.uid), welcome);
        } else if (order.kind == PayKind::ReliefPack && order.yuan == intOf(relief, "rmb")) {
            giveOnce(order.uid, kReliefRecord, reliefPack(order.uid), object({{"money", relief["money"]}}));
        }
    }

    void giveOnce(int uid, const char* key, Json::Value record, const Json::Value& bundle) {
        if (intOf(record, "bought") != 0) return;
        record["bought"] = 1;
        world_.records.set(uid, key, record);
        grant(world_, uid, bundle);
        announce(uid, bundle);
    }

    /// A pack comes with the payment, not with an answer, so the hall socket tells the client what it brought.
    void announce(int uid, const Json::Value& bundle) {
        Json::Value added(Json::arrayValue);
        for (const auto& [key, kind] : kFlyIns) {
            if (const int amount = intOf(bundle, key); amount > 0) {
                added.append(object({{field::kType, static_cast<int>(kind)}, {field::kValue, amount}}));
            }
        }
        Json::Value packet = balancesOf(world_, uid);
        packet[field::kAddValue] = added;
        world_.hall.send(uid, protocol::HallMessage::RewardsDelivered, packet);
    }

    World& world_;
};

const Install<Packs> install;

}  // namespace
}  // namespace server
