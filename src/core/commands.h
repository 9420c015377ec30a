#pragma once

namespace game {

/// The "vid" that every login and money refresh carries.
constexpr int kClientVid = 101;

/// What the client sends to the hall server.
enum class HallCommand {
    Login = 1001,
    Horn = 1002,
    ProfileChanged = 1003,
    SendRedPacket = 1004,
    GrabRedPacket = 1005,
    FriendChat = 1006
};

/// What the hall server pushes.
enum class HallMessage {
    Horn = 4003,
    HornAccepted = 4004,
    System = 4006,
    PaymentDelivered = 4007,
    SafeBoxMoved = 4009,
    RedPacketOffered = 4010,
    RedPacketSent = 4011,
    RedPacketRefused = 4012,
    RedPacketGrabbed = 4013,
    RedPacketGone = 4014,
    FriendChat = 4015,
    Gift = 4016,
    GiftCharm = 4017,
    RewardsDelivered = 5000,
};

/// What the model sends to whichever table the player is at. See RoomType::usesBettingCommands.
enum class TableCommand {
    BettingChat = 1003,
    Chat = 1005,
    RefreshMoney = 1009,
    BettingRefreshMoney = 1020,
    ReportGain = 1031,
};

}  // namespace game
