#pragma once

#include "world.h"

namespace server {

/// An order's "pos".
enum class PayKind { NewPlayerPack = 1, ReliefPack = 3, Recharge = 4, Fireworks = 5, BankruptOffer = 6 };

/// An order has been paid and its diamonds or gold credited. A listener may add to that: the player is told next.
struct OrderPaid {
    int uid;
    PayKind kind;
    int yuan;
};

/// Orders, their practice payment, and the VIP levels that the total earns. No money moves: whoever knows an order's
/// unguessable id has it delivered, once, by fetching "/practice-pay/<id>".
class Payments {
public:
    explicit Payments(World& world);

    /// False if no such order is open.
    bool complete(const std::string& orderId);
    /// 1 to 3 for the price of a fireworks tier, else 0.
    int fireworksTier(int yuan) const;
    /// What the total paid is worth, whatever a trial grants.
    int earnedVipLevel(int uid) const;

private:
    std::string placeOrder(const WebRequest& request);
    void deliver(const OrderPaid& order);
    void count(const OrderPaid& order);
    Json::Value spending(int uid) const;

    World& world_;
};

}  // namespace server
