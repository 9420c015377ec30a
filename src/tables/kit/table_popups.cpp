#include "tables/kit/table_popups.h"

#include "core/bridge.h"
#include "core/checked.h"
#include "core/model.h"
#include "core/screens.h"

namespace game::table_popups {
namespace {

constexpr int kGoldTab = 1;
constexpr int kMagicGapSeconds = 5;

void notOpenYet() {
    showToast("暂未开放");
}

}  // namespace

// --- Social

Node* addHornBar(Node& parent, Place where, bool) {
    where.tag = 1000;
    return parent.add<Node>(where);
}

void openPlayerCard(const PlayerModel&, Callback<int, int>, Callback<int, int>) {
    notOpenYet();
}

void openOwnCard() {
    notOpenYet();
}

void tellPlayerCardOfGift(int, int) {}

void openFriends() {
    notOpenYet();
}

void openShare(Node&, const std::string&) {
    notOpenYet();
}

// --- Gold

void openRecharge() {
    screens::openRecharge(kGoldTab);
}

void offerMoreGold() {
    model().dailyPayMoney != 0 ? openRecharge() : screens::openBankruptOffer();
    showToast("金币不足", kShortToast);
}

bool mayThrowMagic(int item) {
    const int* fee = lookup(model().magicFees, item);
    if (!fee) return false;
    if (!model().lastMagicTime.pass(kMagicGapSeconds)) {
        showToast(XOLModel::getStr("roomuserinfo_tip"));
        return false;
    }
    if (model().money < *fee) offerMoreGold();
    return model().money >= *fee;
}

// --- Rewards

void openTasks() {
    notOpenYet();
}

// --- Red packets and the lottery

void openRedPackets() {
    notOpenYet();
}

void openNewYearPackets() {
    notOpenYet();
}

void openFireworks() {
    notOpenYet();
}

void openLottery() {
    notOpenYet();
}

void closeLotteryAndRedPackets() {}

LotteryGlance glanceAtLottery() {
    return {};
}

}  // namespace game::table_popups
