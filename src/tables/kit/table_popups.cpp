/*
 * Opens the social, economy and lottery screens for the tables, and adds the tags, the depth and
 * the conditions under which each one opens. Most functions pass a request straight on, but gold
 * runs through two of them: mayThrowMagic sends a player who cannot pay to offerMoreGold, which
 * chooses between the recharge screen and the bankruptcy offer. Nothing is kept here between
 * calls; what these functions read and change lies in the model and in the lottery's own state.
 */
#include "tables/kit/table_popups.h"

#include "core/bridge.h"
#include "core/checked.h"
#include "core/model.h"
#include "core/room_type.h"
#include "core/screens.h"
#include "economy/lottery/global_instance.h"
#include "economy/lottery/global_service.h"
#include "economy/lottery/new_lottery_layer.h"
#include "economy/red_packets/layer_new_year.h"
#include "economy/red_packets/red_packets.h"
#include "economy/rewards/new_task_layer.h"
#include "social/friend_layer.h"
#include "social/marquee.h"
#include "social/share_layer.h"
#include "social/user_info_layer.h"

namespace game::table_popups {
namespace {

constexpr int kFriendsTag = 10000;
constexpr int kTasksTag = 10000;
constexpr int kGoldTab = 1;
constexpr int kMagicGapSeconds = 5;

}  // namespace

// --- Social

Node* addHornBar(Node& parent, Place where) {
    where.tag = Marquee::kTag;
    return parent.addChild(Marquee::create(), where);
}

void openPlayerCard(const PlayerModel& player, Callback<int, int> requestSendGift,
                    Callback<int, int> requestSendMagic) {
    // In a classic room the card gets a default MagicFees instead of the model's. This concerns
    // the card alone: mayThrowMagic reads the model's fees in every room.
    const MagicFees fees = RoomType::isClassic(model().curRoomID) ? MagicFees{} : model().magicFees;
    UserInfoLayer* card = UserInfoLayer::open(player, nullptr, fees);
    card->setGiftItemSelector(std::move(requestSendGift));
    card->setMagicItemSelector(std::move(requestSendMagic));
}

void openOwnCard() {
    screens::openOwnCard();
}

void tellPlayerCardOfGift(int receiverUid, int giftId) {
    // The message may come when no card is open, and is then dropped.
    if (auto* card = findPopup<UserInfoLayer>(UserInfoLayer::kTag))
        card->listenBigLaBaForUpdateGiftInfo(receiverUid, giftId);
}

void openFriends() {
    startPopup<FriendLayer>({.z = kPopupZ, .tag = kFriendsTag});
}

void openShare(Node& parent, const std::string& picture) {
    parent.addChild(ShareLayer::create(ShareKind::Screenshot, picture), kPopupZ);
}

// --- Gold

void openRecharge() {
    screens::openRecharge(kGoldTab);
}

void offerMoreGold() {
    // The empty text keeps the other overload silent, so that the toast below is the one shown.
    offerMoreGold({});
    showToast("金币不足", kShortToast);
}

void offerMoreGold(const std::string& toast) {
    // A dailyPayMoney of 0 leads to the bankruptcy offer, any other value to the recharge screen.
    model().dailyPayMoney != 0 ? openRecharge() : screens::openBankruptOffer();
    if (!toast.empty()) showToast(toast);
}

bool mayThrowMagic(int item) {
    const int* fee = lookup(model().magicFees, item);
    // An item without a fee is refused with no toast, before the gap between throws is looked at.
    if (!fee) return false;
    if (!model().lastMagicTime.pass(kMagicGapSeconds)) {
        showToast(XOLModel::getStr("roomuserinfo_tip"));
        return false;
    }
    // Exactly enough is enough: with a fee of 500, 500 gold passes, while 499 opens the offer and
    // returns false. The fee is only compared here, not taken.
    if (model().money < *fee) offerMoreGold();
    return model().money >= *fee;
}

// --- Rewards

void openTasks() {
    startPopup<NewTaskLayer>({.z = kPopupZ, .tag = kTasksTag});
}

// --- Red packets and the lottery

void openRedPackets() {
    screens::openRedPackets();
}

void openNewYearPackets() {
    // Without a main layer there is nothing to attach the packets to, and the call does nothing.
    if (Node* table = mainLayer()) LayerNewYear::fetchAndStart(*table);
}

void openFireworks() {
    screens::openFireworks();
}

void openLottery() {
    if (lottery().loggedIn) NewLotteryLayer::start();
}

void closeLottery() {
    stopPopup<NewLotteryLayer>(NewLotteryLayer::kTag);
}

void closeLotteryAndRedPackets() {
    closeLottery();
    stopPopup<RedPackets>(RedPackets::kTag);
}

LotteryGlance glanceAtLottery() {
    const GlobalInstance& state = lottery();
    const int seconds = state.secondsLeft();
    // A win counts only while the phase is Drawn, so `won` is false in any other phase even if
    // wonThisRound is still set.
    return {seconds, seconds >= 1 ? GlobalService::castDownTime(seconds) : "",
            state.wonThisRound && state.phase == LotteryPhase::Drawn, sumOf(state.ownBets)};
}

void resetBlindActions() {
    lottery().blindActions = 0;
}

void countBlindAction() {
    addTo(lottery().blindActions, 1);
}

}  // namespace game::table_popups
