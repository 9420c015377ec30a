#pragma once

#include "protocol/login.h"

/// The hall server's commands.
namespace protocol {

/// What the client sends to the hall server.
enum class HallCommand {
    Login = kLogin,
    Horn = 1002,
    ProfileChanged = 1003,
    SendRedPacket = 1004,
    GrabRedPacket = 1005,
    FriendChat = 1006
};

/// What the hall server pushes.
enum class HallMessage {
    LoginAccepted = 4001,
    Horn = 4003,
    HornAccepted = 4004,
    System = 4006,
    PaymentDelivered = 4007,
    KeepAlive = 4008,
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

}  // namespace protocol
