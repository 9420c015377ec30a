// Gift codes, each good once for every player.

#include "economy/balances.h"
#include "protocol/web.h"

namespace server {
namespace {

using protocol::web::kCodeRefused;
// One record per player, with the codes already used as its keys.
constexpr const char* kRecord = "redeemed";

/// The client's kinds of floating reward.
const std::map<std::string, int> kRewardKinds{{"rmb", 1},         {"money", 2},          {"coin", 3},
                                              {"double_card", 4}, {"forbidden_card", 5}, {"change_card", 6}};

// Looks a code up in the "redeem_codes" data, marks it as used in the player's record, grants its
// gifts and describes each of them to the client.
class RedeemCodes {
public:
    explicit RedeemCodes(World& world) : world_(world) {
        world.web.on("ChannelGift",
                     [this](WebRequest& request) { return redeem(request.uid, textOf(request.param, "gift_id")); });
    }

private:
    Json::Value redeem(int uid, const std::string& code) {
        const Json::Value& gifts = memberOf(world_.data["redeem_codes"], code);
        if (gifts.isNull()) throw Refusal("兑换码不正确", kCodeRefused);
        Json::Value redeemed = world_.records.get(uid, kRecord);
        if (redeemed.isMember(code)) throw Refusal("您已使用过这个兑换码", kCodeRefused);
        // Only the key counts: the check above asks whether it is there, not what it holds.
        redeemed[code] = true;
        world_.records.set(uid, kRecord, redeemed);

        grant(world_, uid, gifts);
        // Read after the grant, so "current_value" includes the gift.
        const Json::Value balances = balancesOf(world_, uid);
        Json::Value data;
        for (const std::string& key : gifts.getMemberNames()) {
            // at() throws for a gift without a kind, so a new sort of gift in the data also needs
            // an entry in kRewardKinds.
            data[key] =
                object({{"type", kRewardKinds.at(key)}, {"value", gifts[key]}, {"current_value", balances[key]}});
        }
        return data;
    }

    World& world_;
};

const Install<RedeemCodes> install;

}  // namespace
}  // namespace server
