#pragma once

#include "engine/ui/ui.h"
#include "hall/tile_strip.h"
#include "net/web_answer.h"
#include "widgets/my_list_view.h"

namespace game {

class Avatar;
class MoreMenu;
class MyButton;

/// The screen that the player lives in between tables.
class GameHall : public Layer, private MyListViewListenner {
public:
    static Own<Scene> scene();
    GameHall();

    /// Puts the jigsaw in front of the hall, if the configuration asks for it.
    void startValify();
    void updateMyMoney();
    /// A screen has closed that may have changed a dot: 0 that of the tasks, 1 that of the welfare panel.
    void closeLayerCallback(int which);
    void gotoBigWheel();
    /// Shares the invitation link on WeChat: target 1 to the chat, 0 to the moments.
    void wxCallBack(int target);

private:
    // --- The hall itself (game_hall.cpp)

    static void forgetTable();
    void wireTopBar();
    void wireBottomBar();
    void wireOffers();
    void wire(const char* button, bool shown, Callback<> action);
    Sprite* animateButton(const char* button, std::string_view frames, int first, int last, float frameSeconds);
    void addIdentity();
    void addCornerButtons();
    void openWelfare(int page);
    void valiyCallback();
    void delayDoThings();
    void onBack() override;
    static void quitCallback(int answer);

    // --- Choosing a game (game_hall_games.cpp)

    void newHallGameItemList();
    void initRoomList();
    void showListChrome(bool forTiles);
    void newBtnCallBack(HallGameTile tile);
    void ItemClick(int index) override;
    void offerCheaperRoom(int roomId, int minMoney);
    void fastEnterGame();
    void quickStart();
    void czCallBack(int answer);

    // --- Labels and badges (game_hall_badges.cpp)

    void addBadges();
    void updateUserInfo();
    void updateLevelGift();
    void updateBadges();
    void updateAttractions();

    // --- Buttons that ask the web API first (game_hall_rewards.cpp)

    void levelGiftCallBack();
    void listengetLevelRewardData(const WebAnswer& answer);
    void listengetonLineRewardData(const WebAnswer& answer);
    void listengetTreeInfoData(const WebAnswer& answer);
    void listenGetLuckDrawInfoData(const WebAnswer& answer);
    void listengetRedPacketInfoData(const WebAnswer& answer);
    void claimOnlineReward();
    void openCornucopia();
    void openNewYearPackets();
    /// The way into the safe box: has the player set a password if there is none, and asks for it once a sign-in.
    void openSafeBox();
    void safeBoxSetPwdCallBack(int answer);
    void safeBoxComfireCallBack(int answer);
    void listenerSetBoxPwd(const WebAnswer& answer);
    void listenerComfireBoxPwd(const WebAnswer& answer);

    static constexpr int kLayoutZ = 100;
    static constexpr int kControlZ = 101;

    ui::Widget* layout_;
    TileStrip* tiles_;
    Handle<MyListView> roomList_;
    MoreMenu* moreMenu_;
    MyButton* backButton_;
    MyButton* updateButton_;
    Avatar* avatar_;
    Label* onlineCount_;
    Label* giftLevel_ = nullptr;
    Sprite* giftGlow_ = nullptr;
    /// Each shows while its rule holds.
    std::vector<std::pair<Node*, bool (*)()>> badges_;
    int backPresses_ = 0;
};

}  // namespace game
