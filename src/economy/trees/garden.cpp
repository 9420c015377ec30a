/*
 * Answers questions about the player's lands from the game configuration and the model's tree
 * data, holding no state of its own, and plants seeds. A successful planting stores the new tree
 * data before the caller's callback runs, so the callback can query the lands at once.
 */
#include "economy/trees/garden.h"

#include "core/bridge.h"
#include "core/model.h"
#include "core/screens.h"
#include "economy/recharge_layer.h"
#include "economy/reward_parts.h"
#include "net/await_answer.h"
#include "net/web_agent.h"

namespace game::garden {
namespace {

JsonView treeData() {
    return model().treeData;
}

/// Null if there is nothing against planting there.
const char* objectionTo(int land) {
    // A taken land is answered with "all planted" if no land is free, otherwise with a request to
    // choose one. Land 0 gets that request in either case.
    if (land == 0 || treeOn(land))
        return firstLand(false) == 0 && land != 0 ? "所有土地已经种植！" : "请选择土地再种植！";
    return model().vlevelNew < vipLimitOf(land) ? "没有多余土地～" : nullptr;
}

}  // namespace

int seedCount() {
    return gameConfig()["seed_conf"].size();
}

Seed seed(int number) {
    // Seeds count from 1 and the array from 0, so seed 1 reads entry 0.
    return Seed::read(gameConfig()["seed_conf"][std::max(number, 0) - 1]);
}

int landCount() {
    return gameConfig()["land_conf"].size();
}

int vipLimitOf(int land) {
    for (const JsonView entry : gameConfig()["land_conf"]) {
        if (entry["id"].asInt() == land) return entry["vip_limit"].asInt();
    }
    // A land missing from the configuration counts as open from VIP level 0.
    return 0;
}

std::optional<Tree> treeOn(int land) {
    const JsonView entry = treeData()["tree"][std::to_string(land)];
    return entry.isObject() ? std::optional(Tree::read(entry)) : std::nullopt;
}

int firstLand(bool planted) {
    for (int land = 1; land <= landCount(); ++land) {
        if (treeOn(land).has_value() == planted) return land;
    }
    return 0;
}

int fertiliser() {
    return treeData()["fer_count"].asInt();
}

bool isPotTaken() {
    return treeData()["is_get"].asInt() >= 1;
}

void takeAnswer(JsonView data) {
    Json::Value next = data.value();
    editJson(next, {"is_get"}) = isPotTaken() ? 1 : 0;
    editJson(next, {"fer_count"}) = fertiliser();
    if (!data.has("penmoney")) editJson(next, {"penmoney"}) = treeData()["penmoney"].asInt();
    // Replaced last, because the lines above still read the old pot, fertiliser and penmoney from
    // it.
    model().treeData = std::move(next);
}

void plant(Node& screen, int land, int seedNumber, Callback<> onPlanted) {
    if (isAwaiting(screen, WebTag::TreeSeed)) return;
    // The price is checked before the land, so a player short of diamonds is sent to recharge even
    // if the land is taken.
    if (model().rmb < seed(seedNumber).price) {
        showToast("钻石不足！");
        return screens::openRecharge(RechargeTab::Diamonds);
    }
    if (const char* objection = objectionTo(land)) return showToast(objection);

    awaitAnswer(screen, web().doPlantTree(land, seedNumber), [onPlanted](const WebAnswer& answer) {
        if (!answer.ok()) return showToast(answer.desc(kRequestFailed));
        showToast("种植成功！");
        model().rmb = answer.data()["cur_rmb"].asInt();
        takeAnswer(answer.data());
        onPlanted();
    });
}

}  // namespace game::garden
