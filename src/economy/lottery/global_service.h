#pragma once

#include "core/prelude.h"
#include "economy/lottery/global_instance.h"
#include "net/packet.h"

namespace game {

/// The settings under which the biggest winner outlasts a restart.
namespace max_winner {
constexpr const char* kUid = "maxwineruid";
constexpr const char* kAmount = "maxwinerwinnum";
constexpr const char* kSex = "maxwinersex";
constexpr const char* kAvatar = "maxwineravatar";
constexpr const char* kName = "maxwinername";
}  // namespace max_winner

/// Keeps the lottery's connection, mirrors its server into `lottery()`, and sends the player's bets.
class GlobalService : public Owner {
public:
    static GlobalService& getInstance();
    /// Stops all its timers.
    static void destroyInstance();

    /// Connects to the configuration's lottery server, and starts the poll and the countdown.
    void start();
    /// Polls the lottery's client every frame.
    void startUpdateSocketData();
    /// Ticks the countdown every 0.3 s.
    void startUpdateDownTime();
    void handler_cmd(const JPacket& packet);

    void sendLotteryBetting(int area, int stake);
    void sendLotteryHistory();
    /// Turns the draws, which come oldest first, the other way round.
    static void sortHistorydata();
    /// Whole seconds of Unix time.
    static std::int64_t getTimeNow();

    /// Places this round's follow stakes if they are due; ends the following if the gold is short.
    void placeFollowStakes();
    /// Goes on following while the screen is closed.
    void startUpdateBeting();
    void stopUpdateBeting();

    /// 02:05, without the hours.
    static std::string castDownTime(int seconds);
    /// 01:02:05
    static std::string Countdown(int seconds);

private:
    void updateSocketData();
    void updateDownTime();
    void updateCloseLotteryLayerBeting();
};

inline GlobalService& lotteryService() {
    return GlobalService::getInstance();
}

}  // namespace game
