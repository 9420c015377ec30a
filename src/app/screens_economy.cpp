/*
 * Opens the shop, payment, relief, prize and safe box screens through free functions, so that
 * callers need core/screens.h and none of the layer classes. Some functions attach a popup
 * themselves, some add a layer to the parent they are given, and makeRedPacket returns a node that
 * the caller owns and places.
 */
#include "core/screens.h"
#include "economy/bankrupt.h"
#include "economy/events/new_event_layer.h"
#include "economy/fire_works_scene.h"
#include "economy/item_man.h"
#include "economy/kov_pay_layer.h"
#include "economy/lottery/global_service.h"
#include "economy/new_redeem_code.h"
#include "economy/new_shop_layer.h"
#include "economy/piggy_bank.h"
#include "economy/recharge_layer.h"
#include "economy/red_packets/red_packets.h"
#include "economy/red_packets/red_packets_item.h"
#include "economy/rewards/welfare_layer.h"
#include "economy/safe_box/safe_box_layer.h"
#include "economy/wheels/big_wheel.h"

namespace game::screens {

void openRecharge(int tab) {
    startPopup<RechargeLayer>({.z = kPopupZ, .tag = RechargeLayer::kTag}, tab);
}

void openBankruptOffer() {
    Bankrupt::startRoomBankrupt();
}

void openPayChooser(const std::string& product, const std::string& price, Callback<int> onChosen) {
    Scene* scene = director().runningScene();
    // With no running scene there is nothing to attach the chooser to. onChosen is then dropped
    // without being called, so a caller cannot count on an answer.
    if (!scene) return;
    auto* chooser = scene->add<KovPayLayer>({.z = KovPayLayer::kZ});
    chooser->initData(product, price);
    chooser->setSelector(std::move(onChosen));
}

void openShop(Node& parent, int tab) {
    parent.addChild(NewShopLayer::create(tab), kPopupZ);
}

void openRelief(Node& parent) {
    // Uses the layer's own depth, while openWelfare adds the same class at kPopupZ.
    parent.addChild(WelfareLayer::create(WelfarePage::Relief), WelfareLayer::kReliefZ);
}

void openPrizeWheel() {
    BigWheelNewScene::startBigWheelLayer();
}

void openEventPanel() {
    NewEventLayer::startNewEventLayer();
}

void closeEventPanel() {
    // Finds the layer by its tag, so the panel must have been opened under this same one.
    stopPopup<NewEventLayer>(NewEventLayer::kTag);
}

void openSafeBox() {
    SafeBoxLayer::startSafeLayer();
}

void openPiggyBank() {
    PiggyBank::startPiggyBankLayer();
}

void openRedPackets() {
    RedPackets::startRedRedPacketsLayer();
}

Own<Node> makeRedPacket(const RedPacketShown& packet) {
    return RedPacketsItem::create(packet);
}

void openRedeemCode() {
    NewRedeemCode::startRedeemCodeLayer();
}

void openFireworks() {
    FireWorksScene::startFireWorksLayer();
}

void startLottery() {
    lotteryService().start();
}

void stockItems(JsonView items) {
    for (const JsonView item : items) {
        // An entry with type 1, subid 2 and num 3 becomes insertItem(1, 2, 3, desc). An empty list
        // inserts nothing.
        ItemMan::getInstance().insertItem(item["type"].asInt(), item["subid"].asInt(), item["num"].asInt(),
                                          item["desc"].asString());
    }
}

}  // namespace game::screens
