#pragma once

#include <array>

#include "net/json.h"

namespace game {

enum class AchievementType {
    Wins = 1,
    Rounds,
    BankerRoundsToday,
    PurchasesToday,
    LotteryBetsToday,
    PropRounds,
    BestHands,        ///< Card type 1.
    SecondBestHands,  ///< Card type 2.
    AvatarUploads,
    Experience,
    HornMessages,
    RechargeTotal,
    WinRankings,
    RechargeRankings,
    WinsToday,
    RoundsToday,
    NameChanges,
};

/// Counts what the player does, and announces each achievement whose goal that reaches. Which ones are completed
/// or collected is kept in the cached configuration answer, until the next one replaces it.
class AchievementModel {
public:
    static AchievementModel& getInstance();

    /// Starts the counters from the configuration's "achievement"."st".
    void loadCounters(JsonView statistics);
    int& counter(AchievementType type) { return counters_[static_cast<int>(type)]; }
    /// 0 for a number that is no type.
    int getCurNums(int type) const;

    void checkDalyWin(int n) { advance(AchievementType::Wins, n); }
    void checkDalyPlay(int n) { advance(AchievementType::Rounds, n); }
    void checkplayewr(int n) { advance(AchievementType::BankerRoundsToday, n); }
    void checkDalypay(int n) { advance(AchievementType::PurchasesToday, n); }
    void checkBuyLottery(int n) { advance(AchievementType::LotteryBetsToday, n); }
    void checkDalyPropPlay(int n) { advance(AchievementType::PropRounds, n); }
    void checkUpLoadAvater(int n) { advance(AchievementType::AvatarUploads, n); }
    void checksendLaba(int n) { advance(AchievementType::HornMessages, n); }
    void checkczRMB(int n) { advance(AchievementType::RechargeTotal, n); }
    void checkwinRankNums(int n) { advance(AchievementType::WinRankings, n); }
    void checkrmbRankNums(int n) { advance(AchievementType::RechargeRankings, n); }
    void checkDailyWin(int n) { advance(AchievementType::WinsToday, n); }
    void checkDailyPlyay(int n) { advance(AchievementType::RoundsToday, n); }
    /// Counts one more change of name.
    void checkChangeName() { advance(AchievementType::NameChanges, 1); }
    void roomGetCard(int cardType);
    void checkLv();

    /// How many completed achievements wait to be collected, for the modes -1, 1 and 2; else 0.
    int getGanGetNums(int mode) const;
    /// Marks the achievement of that id as collected.
    void overTask(int id);

private:
    void advance(AchievementType type, int n);
    void checkAchievement(AchievementType type, int value);
    void overAchievement(int index);

    std::array<int, static_cast<int>(AchievementType::NameChanges) + 1> counters_{};
};

inline AchievementModel& achievementModel() {
    return AchievementModel::getInstance();
}

}  // namespace game
