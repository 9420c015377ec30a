#pragma once

#include "protocol/login.h"
#include "protocol/rooms.h"

/// What every table carries besides its game: chat, faces, magic items, gifts and news of gold. The families of
/// tables number some of these alike and some not.
namespace protocol {

/// A request, and the message that tells those who can see its sender.
struct Exchange {
    int request;
    int broadcast;
};

/// The exchanges that each family numbers in its own way.
struct SocialCommands {
    Exchange chat, face, magic, money;
};

/// The classic and the contest table.
constexpr SocialCommands kThreeCardSocial{{1005, 4016}, {1006, 4017}, {1011, 4021}, {1009, 4020}};
/// The hundred-player table.
constexpr SocialCommands kBankerSocial{{1005, 4016}, {1006, 4017}, {1030, 4074}, {1009, 4020}};
/// Dragon-Tiger, baccarat, dice and the animal wheel.
constexpr SocialCommands kBettingSocial{{1003, 4025}, {1004, 4026}, {1030, 4074}, {1020, 4007}};

constexpr const SocialCommands& socialOf(CommandFamily family) {
    switch (family) {
        case CommandFamily::ThreeCard: break;
        case CommandFamily::Banker: return kBankerSocial;
        case CommandFamily::Betting: return kBettingSocial;
    }
    return kThreeCardSocial;
}

/// Numbered alike at every table.
constexpr Exchange kGain{1031, 4075};
constexpr Exchange kGift{1032, 4078};
constexpr Exchange kCharm{1033, 4079};
constexpr int kLeave = 1002;
/// The side chairs of the betting tables, the hundred-player and the contest table: a request to sit or stand, and
/// the news of it to everybody. The classic table has none and gives 4070 and 4071 other meanings.
constexpr Exchange kSit{1027, 4070};
constexpr Exchange kStand{1028, 4071};
/// The "target_seatid" of the banker, at the tables that have one.
constexpr int kBankerTarget = 8;
/// The "code" with which the hundred-player and the contest table refuse a place in a full queue for the bank or the
/// seats (4038).
constexpr int kQueueFull = 103;
/// The table's whole state, which ends a wait for a resynchronisation.
constexpr int kSnapshot = 4006;

/// What the model sends to whichever table the player is at.
enum class TableCommand {
    BettingChat = kBettingSocial.chat.request,
    Chat = kThreeCardSocial.chat.request,
    RefreshMoney = kThreeCardSocial.money.request,
    BettingRefreshMoney = kBettingSocial.money.request,
    ReportGain = kGain.request,
};

}  // namespace protocol
