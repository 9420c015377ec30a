#pragma once

#include "core/prelude.h"
#include "core/records.h"
#include "net/json.h"

namespace game {

/// The tag of the hall's or a table's layer in its scene.
constexpr int kMainLayerTag = 100000;
/// The fireworks offer's, on the running scene.
constexpr int kFireworksOfferTag = 11122;

/// That layer of the running scene; null in any other scene.
inline Node* mainLayer() {
    Scene* scene = director().runningScene();
    return scene ? scene->child(kMainLayerTag) : nullptr;
}

/// How a folder reaches screens that it may not include. `app/` defines these, one file for each heading.
/// A goTo... replaces the running scene; an open... adds a screen to it, and does nothing when none runs.
namespace screens {

// --- Sign-in and hall

void goToLogo();
/// Starts the sign-in afresh.
void goToLoading();
void goToHall(Transition transition = {});
/// Redraws the hall's gold and diamonds, if the hall is showing.
void refreshHallMoney();
/// Opens the room-entry loader for the model's `curRoomID` and entry flags.
void openRoomLoader();
/// The same, as a scene of its own.
void goToRoomLoader();
/// Whether the room-entry loader is on the running scene, connecting to a room.
bool enteringRoom();
void openGameSwitcher();
void openProfile();
/// From the profile, to which it leads back.
void openRegistration();
void openSettings();
/// Starts the loader for the classic room that suits the player's gold; false when none does.
bool enterSuitableRoom();

// --- Tables

/// For a room whose server has accepted the login.
void goToTable(int roomType, Transition transition = {});
/// Before the banker table is entered: ends its background listening and its alternate betting panel.
void stopWatchingBankerTable();

// --- Social

void openGiftShow(const T_GiftUser& from, const T_GiftUser& to, const T_GiftInfo& gift);
/// The hall's horn bar, not yet added anywhere.
Own<Node> makeHornBar();
void openLeaderboard(Node& hall, Callback<> onWheel);
void openOwnCard();
void openMail(Node& hall);
void openFriends(Node& hall);
void openShare(Node& hall);
/// Takes a HelpFrom.
void openHelp(int helpFrom);

// --- Economy

/// Tab 0 sells diamonds, tab 1 gold.
void openRecharge(int tab);
void openBankruptOffer();
/// `onChosen` gets the pay method.
void openPayChooser(const std::string& product, const std::string& price, Callback<int> onChosen);
void openShop(Node& parent, int tab);
/// The welfare panel at its bankruptcy-relief page.
void openRelief(Node& parent);
/// These two open at XOLModel::lastLayerTab.
void openPrizeWheel();
void openEventPanel();
void closeEventPanel();

/// Connects to the lottery server of the configuration, and starts the lottery's poll and countdown.
void startLottery();
/// Puts the configuration's "gift_parcel"."content" into the item store.
void stockItems(JsonView items);
/// The safe-box screen itself; the hall asks for its password first.
void openSafeBox();
void openPiggyBank();
void openRedPackets();
/// A packet of the hall server's broadcast, as it is to be shown.
struct RedPacketShown {
    int uuid = 0;
    int tid = 0;
    int veneu = 0;
    int senderUid = 0;
    bool enable = true;  ///< Whether a tap grabs it.
};
/// A packet to be tapped, not yet added anywhere.
Own<Node> makeRedPacket(const RedPacketShown& packet);
void openRedeemCode();
void openFireworks();

// --- Rewards

/// The pop-ups that greet the player, not yet added anywhere.
Own<Node> makeDailyBonus(Callback<> onClosed);
Own<Node> makeNewPlayerPack();
Own<Node> makeActivity();

void openTasks(Node& hall, Callback<int> onClosed);
void openWelfare(Node& hall, int page, Callback<> onMoneyChanged, Callback<int> onClosed);
void openNewPlayerGifts();
void openMoneyTree();
/// These three show what the hall has just fetched into the model.
void openCornucopia(Node& hall);
void openLuckDraw();
void openNewYearPackets();

}  // namespace screens
}  // namespace game
