/*
 * Builds and opens the reward screens. The make functions return a node that the caller owns and
 * must place itself, functions that take the hall add their layer to it at kPopupZ, and the others
 * need no parent from the caller.
 */
#include "core/screens.h"
#include "economy/red_packets/layer_new_year.h"
#include "economy/rewards/activity_layer.h"
#include "economy/rewards/new_bonus.h"
#include "economy/rewards/new_player.h"
#include "economy/rewards/new_player_gif.h"
#include "economy/rewards/new_task_layer.h"
#include "economy/rewards/welfare_layer.h"
#include "economy/trees/money_tree_layer.h"
#include "economy/trees/new_tree_scene.h"
#include "economy/wheels/luck_draw.h"

namespace game::screens {

Own<Node> makeDailyBonus(Callback<> onClosed) {
    // Keeps its own type while the callback is set, and turns into a plain node only on return.
    Own<NewBonus> bonus = NewBonus::startBonus();
    bonus->setOnClosed(std::move(onClosed));
    return bonus;
}

Own<Node> makeNewPlayerPack() {
    return NewPlayer::startGiftLayer();
}

Own<Node> makeActivity() {
    return ActivityLayer::create();
}

void openTasks(Node& hall, Callback<int> onClosed) {
    // The callback is attached through addChild's result, when the layer is already in the hall.
    hall.addChild(NewTaskLayer::create(), kPopupZ)->setSelector(std::move(onClosed));
}

void openWelfare(Node& hall, int page, Callback<> onMoneyChanged, Callback<int> onClosed) {
    // The money callback goes first, the closing one second.
    hall.addChild(WelfareLayer::create(page), kPopupZ)->setSelector(std::move(onMoneyChanged), std::move(onClosed));
}

void openNewPlayerGifts() {
    NewPlayerGif::startGiftLayer();
}

void openMoneyTree() {
    MoneyTreeLayer::startMoneyLayer();
}

void openCornucopia(Node& hall) {
    hall.addChild(NewTreeScene::create(), kPopupZ);
}

void openLuckDraw() {
    startPopup<LuckDraw>({.z = kPopupZ, .tag = LuckDraw::kTag});
}

void openNewYearPackets() {
    LayerNewYear::start();
}

}  // namespace game::screens
