#pragma once

#include "net/connection_loop.h"

/// The numbers of every connection in the game, in one place. A poll comes about every frame at the tables, every
/// half second in the hall and every 0.3 s at the lottery, so counts of polls and of losses are of those.
namespace game::connection_rules {

/// The hall: a failed connect is tried again at once; 300 silent polls in a row connect again, and 9000 losses in a
/// row give up.
constexpr ConnectionRules kHall{
    .onConnectFailed = OnFailure::Reconnect,
    .onLoss = OnFailure::Count,
    .silentPollsBeforeReconnect = 299,
    .lossesBeforeGivingUp = 9000,
};

/// The lottery never gives up: every 1800 silent polls it connects again, and starts counting afresh.
constexpr ConnectionRules kLottery{
    .onConnectFailed = OnFailure::Reconnect,
    .onLoss = OnFailure::Count,
    .silentPollsBeforeReconnect = 1799,
    .silenceRestartsCount = true,
};

/// The way into a room ends at the first failure of the room server's connection.
constexpr ConnectionRules kRoomEntry{.onConnectFailed = OnFailure::GiveUp, .onLoss = OnFailure::GiveUp};

/// A table counts losses, warns past the first number and asks whether to reconnect at the second. A failed connect
/// counts as a loss: were it dropped, a server that stays away would leave the table frozen, with no warning and no
/// question.
constexpr ConnectionRules table(int lossesBeforeWarning, int lossesBeforeGivingUp) {
    return {.onConnectFailed = OnFailure::Count,
            .onLoss = OnFailure::Count,
            .lossesBeforeWarning = lossesBeforeWarning,
            .lossesBeforeGivingUp = lossesBeforeGivingUp};
}

/// The classic table, Dragon-Tiger and baccarat.
constexpr ConnectionRules kTable = table(59, 300);
/// The hundred-player table, dice and the animal wheel ask sooner.
constexpr ConnectionRules kQuickTable = table(59, 180);
constexpr ConnectionRules kContestTable = table(19, 40);

/// Away from the hundred-player table its connection is only listened to: its failures are neither counted nor
/// mended.
constexpr ConnectionRules kAwayFromBankerTable{};

}  // namespace game::connection_rules
