#pragma once

#include <json/value.h>

#include <array>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "core/records.h"
#include "core/throttle.h"
#include "protocol/threecard.h"

// The fields of the global model (core/model.h), grouped by where they come from. Switches are 1 for on.

namespace game {

/// The signed-in player: from the sign-in answer, kept current by the heartbeat, the hall server and the tables.
struct PlayerValues {
    // --- Identity
    int uid = 0;
    std::string skey = "00000000000000000000000000000000";  ///< The session key.
    std::string user;                                       ///< The account name.
    std::string name;
    int sex = 0;
    std::string avatar;
    std::string ps;                   ///< Personal signature.
    std::vector<std::string> images;  ///< The photo strip.
    int autoRegister = 0;             ///< 1 for a guest account.
    int registerHint = 0;             ///< The same, until a registration succeeds.
    int channelId = 0;
    std::string mmChannelId;

    // --- Purse
    int money = 0;     ///< Gold.
    int rmb = 0;       ///< Diamonds.
    int coin = 0;      ///< Lottery tickets.
    int boxMoney = 0;  ///< In the safe box, in ten thousands.
    bool hasBoxPassword = false;
    int piggyMoney = 0;
    int matchStake = 0;
    int forbiddenCard = 0;
    int doubleCard = 0;
    int changeCard = 0;
    int taxCard = 0;
    int keysCard = 0;

    // --- Standing
    int exp = 0;
    int vlevelNew = 0;  ///< VIP level.
    int vtime = 0;
    int vmoney = 0;
    int totalBoard = 0;
    int totalWin = 0;
    int winMost = 0;
    std::string bestCards;
    int charmCount = 0;
    int richCount = 0;
    std::vector<int> giftCounts;      ///< By gift id, as the sign-in answer gave them.
    std::vector<T_GiftInfo> myGifts;  ///< The catalogue, with the number received of each.

    // --- Friends and mail
    std::vector<int> friendUids;
    std::map<int, bool> unreadChat;  ///< By the friend's uid.
    int hasNewMsg = 0;
    int msgNt = 0;

    // --- Rewards
    int curTime = 0;  ///< The server's clock.
    int loginDays = 0;
    int isGet = 0;      ///< Today's bonus is taken.
    int isGetLive = 0;  ///< The same, as the heartbeat reports it.
    int isExget3 = 0;
    int isExget5 = 0;
    int isExget7 = 0;
    int isVipget = 0;
    int isGetExpReward = 0;    ///< A level gift is waiting.
    int onlineRewardLeft = 0;  ///< Seconds.
    int reliefTimesLeft = 0;
    int breakPay = 0;       ///< Relief packs bought today.
    int dailyPayMoney = 1;  ///< While 0, a shortage of gold opens the bankruptcy offer and not the recharge screen.
    int weekNum = 0;
    int spree = 0;
    int hasGetFreeGift = 0;
    Json::Value reward7Info;
    std::string luckyDrawPond;
    int freeTimes = 0;
    int monthPayCount = 0;
    int newPlayerGiftTaken = 0;
    int getNewGift = 0;
    int payLotteryTimes = 0;
    int payTotalGifts1 = 0;
    int payTotalGifts2 = 0;
    int payTotalGifts3 = 0;
    int treeLevel = 1;
    int treeSeconds = 0;
    int treeHours = 0;
};

/// The ids under which the tables know the three prop cards.
using protocol::threecard::PropId;

/// How a prop card is sold at a table.
struct PropCardOffer {
    int id = 0;  ///< The goods id.
    float rmb = 0;
    int newOpen = 0;
};

/// The operator's game configuration, and the update check.
struct ConfigValues {
    // --- Services
    int updateAvailable = 0;
    int updateForced = 0;
    int heartBeat = 50;  ///< Seconds.
    int onlineCount = 0;
    std::string hallHost;
    int hallPort = 0;
    int hornOpen = 0;
    int hornPrice = 0;
    int lotteryOpen = 0;
    std::string lotteryHost;
    int lotteryPort = 0;
    std::string serviceContact;
    std::string shareTitle;
    std::string shareContent;
    std::string shareUrl;
    std::string codeUrl;

    // --- Games
    int propsOpen = 0;
    int duwangchangOpen = 0;
    int duwangchangOpenPlay = 0;  ///< Rounds needed to unlock it.
    int baccaratOpen = 0;
    int baccaratOpenPlay = 0;
    int yylOpen = 0;
    int wrzbOpen = 0;
    int fqzsOpen = 0;
    int lhdOpen = 1;
    int slotOpen = 0;
    int flopMachineOpen = 0;
    int broadcastBtn = 0;
    double totalFactorMin = 0;
    double totalFactorMax = 0;
    double betFactorMin = 0;
    double betFactorMax = 0;
    double resultFactor1 = 0;
    double resultFactor2 = 0;
    double resultFactor3 = 0;
    double resultFactor4 = 0;
    double resultFactor5 = 0;
    std::map<int, PropCardOffer> cardConfig;  ///< By PropId.

    // --- Features
    int cmgameMode = 0;
    int loginShowImg = 1;  ///< The jigsaw check.
    int friendOpen = 0;
    int shareOpen = 0;
    int yeswinOpen = 0;
    int levelOpen = 1;
    int ticketOpen = 0;
    int activityOpen = 0;
    int hongbaoOpen = 1;
    int redPacketOpen = 0;  ///< Also the festival decorations.
    int redPacketShow = 0;
    int rouletteOpen = 0;
    int rouletteMinBet = 0;
    Json::Value rouletteFree;
    int luckyDrawOpen = 0;
    int weekOpen = 1;
    int reward7Open = 0;
    Json::Value reward7Conf;
    int piggyOpen = 0;
    Json::Value piggyConf;
    int reliefGold = 0;
    int reliefThreshold = 0;
    int boxCount = 0;
    Json::Value announcementConf;
    Json::Value dailyLoginConf;
    Json::Value achievementDailyReward;
    Json::Value achievements;  ///< Element k of "achconf" is entry k + 1.
    std::vector<T_GiftInfo> giftCatalogue;

    // --- Purchases
    Json::Value pay;
    int payOpen = 0;
    int ipayOpen = 0;
    int payShowOpen = 0;
    int newGiftOpen = 0;
    int payGiftsOpen = 0;
    int payLotteryOpen = 0;
    int bankruptOfferPrice = 10;
    int bankruptOfferGold = 600000;
    std::array<int, 3> payMoreRmb{};  ///< The fireworks tiers.
    std::array<std::string, 3> payMoreRmbDesc{"丰厚的钻石奖励", "丰厚的钻石奖励", "丰厚的钻石奖励"};

    // --- Safe box
    int boxOpen = 0;
    int boxFee = 0;
    int boxMost = 0;
    int boxLowest = 0;
    std::array<int, 14> boxVipLimit{};
    int transferOpen = 0;
    int transferVip = 0;
    int transferFee = 0;
    int transferLowest = 0;

    // --- Money trees
    int treeOpen = 0;
    int penOpen = 0;
    int maxGrowHour = 0;
    int prePurchaseAmount = 0;
    int preRewardMoney = 0;
    int levelBaseMoney = 0;
    double userPreLevelAddtion = 0;
    Json::Value treeAdditionConfig;
    std::array<int, 10> seedCycles{};
};

/// The player's own choices, mirrored from the stored settings.
struct SettingValues {
    double musicVolume = 0.5;
    double effectsVolume = 0.5;
    int musicOn = 0;
    int effectsOn = 0;
    int vibrateOn = 0;
    int barrageOn = 0;
    int blockVoice = 0;
    int onlyText = 0;
    int asrLanguage = 1;
    int fullScreenGift = 0;
    int lotteryShakeBuy = 0;
};

/// The hand at the classic or the contest table; XOLModel::reset starts it afresh.
struct HandValues {
    int tableId = 0;
    int mySeat = 0;  ///< -1 for a spectator.
    int lastSeatId = 0;
    int tableState = 0;
    int curRound = 0;
    int curSeat = 0;
    int curBet = 0;
    int totalBet = 0;
    int followCount = 0;
    int myStakeMark = 0;  ///< The own stake plus kStakeMarkBase; 0 without one.
    int matchBoard = 0;
    int matchCurRound = 0;
    int matchBaseBet = 0;
    int matchStarted = 0;

    static constexpr int kStakeMarkBase = 10101010;
};

/// What the tables keep between visits, or share with the hall.
struct TableValues : HandValues {
    using ChatHistory = std::deque<MsgData>;

    // --- Entering and leaving
    std::map<int, RoomModel> venues;  ///< By room id.
    int curRoomID = 0;                ///< See RoomType.
    int matchEntry = 0;
    int propShortcut = 0;  ///< Prop cards are on offer, and their use counts for the achievements.
    int fiveCardRoom = 0;
    bool inTable = false;
    bool resumedInTable = false;  ///< Back from the background, and the table has not caught up yet.
    int isBanker = 0;
    int switchingTable = 0;
    Throttle leaveRequestTime;

    // --- Seats. At the betting tables 0 is the banker, 1 to 6 are the chairs and 7 is the player.
    std::array<PlayerModel, 7> classicSeats;
    std::array<PlayerModel, 10> contestSeats;
    std::array<PlayerModel, 10> baccaratSeats;
    std::array<PlayerModel, 10> chairSeats;  ///< Dragon-tiger and dice.
    std::array<PlayerModel, 10> animalsSeats;

    // --- Stakes
    int bettingTime = 20;
    int readyTime = 10;
    int compareRound = 3;
    int maxRound = 20;
    std::array<int, 5> chipValues{};
    int contestBetAmount = 1000;
    int selectedChip = 1000;
    std::array<int, 6> magicFees{};
    Throttle lastMagicTime;

    // --- Chat
    // Each family's, which XOLModel::chatHistory finds through the kind of any room type.
    ChatHistory classicChat;
    ChatHistory bankerChat;
    ChatHistory contestChat;
    ChatHistory baccaratChat;
    ChatHistory diceChat;
    ChatHistory dragonTigerChat;
    ChatHistory animalsChat;
    int chatAutoPlay = 1;    ///< The chat panels' voice switch.
    Throttle lastVoiceTime;  ///< Shared by every way of chatting: voice, text, faces and quick phrases.
    int recording = 0;
    std::string asrText;
    std::deque<std::string> pendingVoices;
};

/// What the hall lists.
struct HallList {
    enum : int { Tiles = 0, Rooms = 2 };
};

/// Who opened the help pages. Those that the settings opened reopen them as they close.
struct HelpFrom {
    enum : int { SettingsRules = 1, SettingsHelp = 2, Feedback = 3 };
};

/// What one screen leaves for another.
struct ScreenValues {
    // --- Sign-in and hall
    int loadingStarts = 0;
    int loginType = 0;
    int registerFrom = 0;  ///< The screen that the registration returns to: 1 the settings, 3 the profile.
    int helpFrom = 0;      ///< A HelpFrom.
    int avatarChanged = 0;
    int hallListMode = HallList::Tiles;
    float roomListPosition = 0;
    bool exitDialogOpen = false;
    int shopBadgeSeen = 0;

    // --- Answers that are kept
    int shopRecordLoaded = 0;
    int rankListCached = 0;
    int taskListReload = 0;
    Json::Value treeData;
    Json::Value luckyDrawRecord;
    Json::Value redPacketList;
    Throttle lastNewYearGrab;
    int rechargeReturnMark = 0;  ///< 5 reopens the money tree after the recharge screen.

    // --- The horn bar. Message n is entry n % kHornMessages; the last entry is the idle text.
    static constexpr int kHornMessages = 100;
    static constexpr int kHornIdleEntry = kHornMessages;
    std::array<MsgData, kHornMessages + 1> hornRing;
    int hornReadIndex = 0;
    int hornWriteCount = 0;
    int hornTick = 0;

    // --- Red packets on offer, one entry in each list for each; and the player's own fireworks.
    std::vector<int> redUuids;
    std::vector<int> redTids;
    std::vector<int> redVenues;
    std::vector<int> redSenders;
    Throttle lastRedPacketTime;
    Throttle lastRedSoundTime;
    int fireworksTag = 0;
    std::string fireworksName;
    int fireworksSoundId = 0;
};

}  // namespace game
