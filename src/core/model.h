#pragma once

#include "core/model_values.h"
#include "core/prelude.h"
#include "core/room_type.h"
#include "engine/services/dictionary.h"

namespace game {

class JPacket;
struct Connection;
enum class WebTag;

/// Where a purchase comes from; sent as the order's "pos".
enum class PayKind {
    None = 0,
    NewPlayerPack = 1,
    LuckyCards = 2,
    ReliefPack = 3,
    Recharge = 4,
    Fireworks = 5,
    BankruptOffer = 6
};

/// How the player signed in.
enum class LoginKind { None = 0, Account = 2, Guest = 3 };

/// The kinds of `showSomeAdd(kind, n, delay)`, as servers number them.
struct RewardKind {
    enum : int { Diamonds = 1, Gold = 2, Tickets = 3, ForbiddenCard = 5, ChangeCard = 6, VipTrial = 7, Jackpot = 8 };
};

/// The kinds of the signed amounts that float up from a point.
struct GainKind {
    enum : int { Gold = 1, Lottery = 2, RedPacket = 3, TurnCard = 4, Rich = 5, Charm = 6 };
};

/// The one object that outlives every scene: the player, the configuration, the hall connection, and the operations
/// that must work above any screen. Only the engine's thread touches it. Each heading below names the file that
/// defines its operations.
class XOLModel : public Owner,
                 public PlayerValues,
                 public ConfigValues,
                 public SettingValues,
                 public TableValues,
                 public ScreenValues {
public:
    static XOLModel& getInstance();

    // --- This client
    /// The project's version.
    static const std::string appVersion;
    const int versionCode = 1;
    const int apiIndex = 1;
    std::string signKey;
    LoginKind loginKind = LoginKind::None;
    int backgroundTime = 0;
    Dictionary stringDict;
    Dictionary configDict;

    // --- The purchase in progress
    PayKind payKind = PayKind::None;
    int payMethod = 0;
    int payGoodsId = -1;
    float payPrice = 0;
    int payExtra = 0;
    /// The screen and tab to reopen after the recharge screen: "NewShop", "BigWheel", "EventGift" or "Userinfo".
    static inline std::string lastLayer;
    static inline int lastLayerTab = 0;

    // --- Tables and timers (model.cpp)

    /// Empties the seats and forgets the hand.
    void reset();
    /// The history of the kind of table that a RoomType belongs to.
    ChatHistory& chatHistory(int roomType);
    /// Appends to that history, which keeps its newest 30 messages.
    void recordChat(int roomType, const MsgData& message);
    /// Saves the screen as a JPEG of that name in the writable folder.
    static bool cutCurentScreen(const std::string& file);
    /// Sets the money tree's age from its planting time and the server's time.
    void setTreeAge(int planted, int now);
    void startCountdownTime();
    /// The slot that holds the sign-in answer.
    WebTag signInTag() const;

    // --- Leaving and coming back (model_lifecycle.cpp)

    /// A second from now, checks how long the game was away and whether its table is still connected.
    void GameResum();
    /// Signs in again, from the next frame on.
    void relogin();
    /// The answer to "sign in again?": 1 does so, anything else quits.
    static void quitCallback(int answer);
    /// Ends the engine and asks the host to exit.
    static void quitGame();

    // --- Texts, levels and achievement definitions (model_texts.cpp). A missing key is reported, and reads as empty.

    static const std::string& getStr(std::string_view key);
    /// The same dictionary as `getStr`.
    static const std::string& getStrFromXml(std::string_view key);
    static const std::string& getConfigStr(std::string_view key);
    static const std::string& getRoomChatStr(int n);
    static const std::string& getRoomTipStr(int n);
    static const std::string& getLevelString(int level);
    /// From 1 to 100.
    static int getLevel(int exp);
    /// The progress within the level, from 0 to 1.
    static float getOtherExpPercent(int exp);
    float getMyExpPercent() const { return getOtherExpPercent(exp); }
    int getCurLvExp() const;
    /// The span of the own level; at the top level, as much as the player has.
    int getCurLvExpMax() const;
    /// An entry's "needNums"; 0 out of range.
    int getAchievementNeedNums(int index) const;
    /// An entry's "tag"; 1 out of range.
    int getAchievementTagIndex(int index) const;
    /// An entry's "type"; 1 out of range.
    int getAchievementType(int index) const;

    // --- The hall connection (hall_connection.cpp) and its messages (hall_messages.cpp)

    void startHeartBeat();
    void stopHeartbeat();
    /// Stops the heartbeat, and asks whether to sign in again.
    void onSignedInElsewhere();
    void handler_cmd(const JPacket& packet);
    /// Has the table's server, if there is one, read the player's money anew.
    void updateMoneyInRoom();
    /// Tells the table's server, if there is one, of gold won beside the table.
    void reportGainInRoom(int type, int value);
    /// Sends a paid horn message.
    void sendLaba(std::string text);
    /// `faceId` is -1 for a text.
    void userSendChatMsg(int buddyUid, const std::string& text, int faceId);

    // --- Who hears of hall messages. Pass `{this, &Screen::method}`: it ends with the screen, which need not clear it.

    void setSelector(Callback<int> onMoney) { moneySelector = std::move(onMoney); }
    /// While set, friend chat goes here and not to the local store.
    void setSendMsgSelector(Callback<const T_ChatRecord&, const T_Friend&> onChat) {
        sendMsgSelector = std::move(onChat);
    }
    /// The receiver's uid and the gift id.
    void setPublicGiftSelector(Callback<int, int> onGift) { publicGiftSelector = std::move(onGift); }
    /// The receiver's uid and the added charm.
    void setGameGiftAddRichSelector(Callback<int, int> onCharm) { giftAddRichSelector = std::move(onCharm); }

    // --- Voice messages (model_voice.cpp)

    /// The host has recognised a recording: uploads it, and then sends both to the table.
    void sendBaiduASRstring(const std::string& text);
    void sendVoice(std::string text, const std::string& voiceAddress);
    /// Plays `pendingVoices` in turn, as their downloads end.
    void listenDownLoadVoice();
    /// Plays a voice message now, if it is cached.
    static void startListenGetVoice(const std::string& voiceAddress);

    // --- Red packets and fireworks (model_red_packets.cpp)

    /// `amount` counts ten thousands.
    void sendredPacketsToServer(int amount, int size, int veneu, int tid);
    void robredPacketsToServer(int uuid);
    void removeRedPackets(int uuid);
    /// Shows every packet on offer on the running scene.
    void checkRedPackets();
    void checkFrieWorks(int tag, const std::string& name);

    // --- Purchases and money prompts (model_purchases.cpp)

    /// Opens the pay-method chooser. Set `payKind` first.
    void requestCZ(int method, int goodsId, float priceYuan, int extra = 2);
    /// Whether the player has less gold than `need`; if so, also opens a way to get more. Set `payKind` first.
    bool checkNoMoney(std::int64_t need, int priceYuan, int extra = 2);
    /// Offers bankruptcy relief on `parent`, if the player may have it.
    void checkAddMoney(Node* parent);
    static void resumeLastLayer(Node* parent);

    // --- Rewards and prompts above any screen (model_rewards.cpp)
    // They choose what to show; the widgets draw it (RewardFlyIn, LevelUpTip, FestivalLanterns).

    /// A RewardKind rises from the bottom of the screen.
    static void showSomeAdd(int type, int n, float delay);
    static void showSomeAddExchange(int type, int n, float delay);
    /// A GainKind rises from a point.
    static void showSomeAdd(int type, int n, Vec2 at);
    static void showSomeAdd(int type, int n, Vec2 at, int align);
    static void showSomeAddNew(int type, int n, Vec2 at, float scale, int align);
    void levelGift(int exp);
    /// Any other kind decorates a table.
    static constexpr int kHallDecorations = 1;
    void showNewSpringInScene(Node* layer, int kind);
    static std::string showAddTipsIndex(std::string_view key, int value);
    static std::string getNewPlayerGiftIconName(std::string_view key, int value);
    void roomAddFriendsCallBack();
    void alertUpdate();

private:
    XOLModel() = default;
    void init();
    void updateCountdownTime();

    void listnerGameResum();
    void checkRelogin();

    void doHeartbeat();
    void upate();
    void getData();
    Connection hallConnection();
    void onHallLostForGood();
    void upoOnLineTime();

    void onHornMessage(const JPacket& packet);
    void onHornAccepted(const JPacket& packet);
    void onSystemMessage(const JPacket& packet);
    void onPaymentDelivered(const JPacket& packet);
    void onSafeBoxMoved(const JPacket& packet);
    void onRedPacketOffered(const JPacket& packet);
    void onRedPacketSent(const JPacket& packet);
    void onRedPacketGrabbed(const JPacket& packet);
    void onFriendChat(const JPacket& packet);
    void onGift(const JPacket& packet);
    void onGiftCharm(const JPacket& packet);
    void onRewardsDelivered(const JPacket& packet);
    void countPurchase(PayKind kind);

    void doPostVoice(const std::string& file);
    void doPostVoiceUpdate();
    void updateDownLoadVoice();

    void addRedPackets(Node& layer, int uuid, int tid, int veneu, int index, int senderUid);
    void playFrieWorks(Node& layer, int tag, const std::string& name);
    void delayFireWorksData();
    void playFireWorksMusic();
    void fireWorksAnimationOver(Node& node);
    void actionEnd(Node& node);

    void choosePayCallback(int method);
    void listnerCreateOrder();

    void updataAddFriends();
    void updateCallback(int answer);

    Callback<int> moneySelector;
    Callback<const T_ChatRecord&, const T_Friend&> sendMsgSelector;
    Callback<int, int> publicGiftSelector;
    Callback<int, int> giftAddRichSelector;
    int hallIdlePolls = 0;
    Throttle lastChatSoundTime;
    bool firstVoiceFailedOnce_ = false;
    std::map<std::string, int> heartbeatShadows_;  ///< What the previous heartbeat carried, by key.
};

inline XOLModel& model() {
    return XOLModel::getInstance();
}

}  // namespace game
