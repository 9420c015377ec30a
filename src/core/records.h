#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The "sex" of a man; any other value is a woman.
constexpr int kMale = 1;
constexpr int kFemale = 2;
/// The customer-service account, everybody's friend.
constexpr int kServiceUid = 10000;

/// Whether an avatar name means that the player has no picture of their own.
constexpr bool isDefaultAvatar(std::string_view avatar) {
    return avatar == "gg.png" || avatar == "mm.png";
}

/// A gift of the catalogue.
struct T_GiftInfo {
    int id = 0;
    int count = 0;  ///< In a player's list, how many they have received.
    int status = 0;
    int price = 0;
    int richAdd = 0;
    int charmAdd = 0;
    int hotTag = 0;
    int fullScreen = 0;
    std::string name;
};

/// A gift's sender or receiver.
struct T_GiftUser {
    int uid = 0;
    int sex = 0;
    std::string avatar;
    std::string name;
};

/// A friend or a recent chat partner.
struct T_Friend {
    int uid = 0;
    int gold = 0;
    int sex = 0;
    int online = 0;
    std::string avatar;
    std::string name;
    int time = 0;  ///< Of the last message.

    bool operator==(const T_Friend&) const = default;
};

/// One line of a conversation with a friend.
struct T_ChatRecord {
    int uid = 0;     ///< Always the friend.
    int who = 0;     ///< 1 sent by the player, 0 received.
    int emoji = -1;  ///< -1 for a text.
    std::string name;
    std::string content;
    int time = 0;

    bool operator==(const T_ChatRecord&) const = default;
};

/// A chat, face or horn message.
struct MsgData {
    std::string name;
    int sex = 0;  ///< 0 for the system.
    int vlevelNew = 0;
    std::string str;
    int uid = 0;
    int faceid = 0;
    int chatid = 0;     ///< Quick phrase.
    std::string voice;  ///< Address of the recording, if there is one.
    int id = 0;
    int blockVoice = 0;  ///< The player's switch when the message arrived.
};

/// One seat of a table, and the player on it.
struct PlayerModel {
    int seatId = 0;
    int ready = 0;
    int betting = 0;
    int see = 0;
    int role = 0;
    int status = 0;
    int bet = 0;
    int uid = -1;  ///< -1 for an empty seat.
    std::string name;
    int sex = 0;
    std::string avatar;
    std::string birthday;
    std::string zone;
    std::string ps;  ///< Personal signature.
    int exp = 0;
    int rmb = 0;    ///< Diamonds.
    int money = 0;  ///< Gold.
    int matchStake = 0;
    int coin = 0;  ///< Lottery tickets.
    int totalBoard = 0;
    int totalWin = 0;
    int pcount = 0;
    int vtime = 0;
    int vlevelNew = 0;
    int winMost = 0;
    bool isSysBanker = false;
    int isForbidden = 0;
    int isDouble = 0;
    int isDouble2 = 0;
    int isChange = 0;
    int forbiddenCard = 0;
    int doubleCard = 0;
    int changeCard = 0;
    std::array<int, 5> holes{};  ///< Three cards, or five in the five-card rooms.
    int seatBet = 0;             ///< All that spectators bet on this seat.
    int myBet = 0;               ///< The player's own share of that.
    int bankerPlayTotal = 0;
    int bankerTotalMoney = 0;
    int charmCount = 0;
    int richCount = 0;
    std::vector<std::string> images;
    std::string bestCards;
    std::vector<T_GiftInfo> gifts;

    /// Empties the seat. The seat id and the values that only some messages carry stay as they are.
    void reset();
    /// Before a round: no bet and no cards.
    void prepra();
    /// Before a contest round: no spectators' bets.
    void prepra2();
};

/// A venue of the venue list.
struct RoomModel {
    std::string name;
    int baseMoney = 0;
    int minMoney = 0;
    int maxMoney = 0;  ///< -1 for no limit.
    std::string ip;
    int port = 0;
    int vid = 0;
    int startTime = -1;  ///< Playoffs only.
    int endTime = -1;
    int rewardMoney = 0;
    int rewardCoin = 0;
    std::array<int, 5> info{};  ///< The chip values.
    int status = 1;             ///< 2 when closed.
    int rechargeMoney = 0;
    int rechargeOpen = 0;
    int rechargeShow = 0;
    int suggestLimit = 0;

    void reset() { *this = {}; }
    /// Fills `info` from comma-separated integers; slots beyond the last one stay as they are.
    void setInfo(std::string_view text);
};

}  // namespace game
