#pragma once

#include <string>

#include "net/json.h"

namespace game {

/// The answer slot of each web action, named after the action.
enum class WebTag {
    AutoRegister = 1001,
    ExchangeAward = 1005,
    ExchangeMoney = 1006,
    Feedback = 1007,
    GoodsList = 1008,
    HeartBeat = 1009,
    Login = 1010,
    MessageList = 1015,
    ModifyInfo = 1016,
    RankList = 1020,
    Register = 1021,
    Update = 1022,
    VenueList = 1024,
    GoodsLog = 1025,
    RouletteReward = 1033,
    LuckyDraw = 1033,  ///< Shares the wheel's slot.
    XolConfig = 1034,
    BrokeGet = 1035,
    GamePort = 1036,
    AchievementList = 1037,
    AchievementReward = 1044,
    CardGetNew = 1054,
    GetTreeReward = 1065,
    BoxSaveMoney = 1070,
    BoxDrawMoney = 1071,
    Transfer = 1072,
    UserInfo = 1073,
    TransferList = 1074,
    BoxPwdSave = 1075,
    BoxPwdChecked = 1076,
    PayGiftsInfo = 1077,
    PayGiftsReward = 1078,
    LoginVipReward = 1079,
    PayLotteryReward = 1080,
    PayLotteryTimes = 1081,
    GetMessageMoney = 1088,
    PayOrder = 1089,  ///< Both pay methods.
    ChannelGift = 1091,
    GetDaysReward = 1092,
    FriendsList = 1093,
    FriendsAdd = 1094,
    FriendsDel = 1095,
    FriendsReferred = 1096,
    PlayerImageDel = 1097,
    GetYesWinReward = 1098,
    GetExpReward = 1099,
    GetChestReward = 1100,
    PiggyReward = 1101,
    DailyLogin = 1102,
    TreeInfo = 1103,
    TreeSeed = 1104,
    TreePick = 1105,
    TreePen = 1106,
    TreeWater = 1107,
    TreeFer = 1108,
    ToUserGift = 1109,
    LuckyDrawRecord = 1110,
    ActivityInfo = 1111,
    ActivityReward = 1112,
    RedPacketList = 1113,
    RedPacketGive = 1114,
    RedPacketGet = 1115,
    RedPacketReturn = 1116,
};

enum class HttpSlotStatus {
    Pending = 0,
    Failed = 1,    ///< No connection, a time-out, or an HTTP status other than 200.
    Unusable = 2,  ///< An answer that is not JSON, a download that could not be stored, an upload that was refused.
    Done = 3,
};

/// How a web action ended. It shows an answer only if this very request received one, so the answer that a failed
/// request leaves in its slot cannot be acted on by mistake.
class WebAnswer {
public:
    /// The ret() of a request that got no answer.
    static constexpr int kNoAnswer = -1;

    WebAnswer(HttpSlotStatus status, JsonView body) : status_(status), body_(received() ? body : JsonView()) {}

    HttpSlotStatus status() const { return status_; }
    bool pending() const { return status_ == HttpSlotStatus::Pending; }
    /// The server answered, perhaps with a refusal.
    bool received() const { return status_ == HttpSlotStatus::Done; }
    /// The server answered and agreed.
    bool ok() const { return ret() == 0; }

    int ret() const { return received() ? body_["ret"].asInt() : kNoAnswer; }
    /// The server's message for the player, or `otherwise` when there is none.
    std::string desc(std::string otherwise = {}) const {
        std::string text = body_["desc"].asString();
        return text.empty() ? otherwise : text;
    }
    JsonView data() const { return body_["data"]; }

private:
    HttpSlotStatus status_;
    JsonView body_;
};

}  // namespace game
