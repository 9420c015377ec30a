#pragma once

#include "world.h"

namespace server {

/// A place on yesterday's recharge list, or on last week's charm or riches list, has earned free lucky draws.
struct FreeDrawsWon {
    int uid;
    int count;
};

/// Ranks players, bots included, by what they own and by what they did in a day or a week.
class Leaderboards {
public:
    explicit Leaderboards(World& world);

private:
    /// The numbers are stored.
    enum class Score { Winnings, Recharge, Charm, Riches };

    struct Standing {
        int uid;
        std::int64_t amount;
    };
    using Ranking = std::vector<Standing>;

    /// The number of the day or the week in which that score is counted, `back` periods ago.
    int period(Score score, int back) const;
    void count(Score score, int uid, std::int64_t amount, int back = 0);
    std::int64_t scoreOf(Score score, int uid) const;
    Ranking ranking(Score score, int back) const;
    Ranking rankingBy(const std::function<int(const Account&)>& measure) const;
    /// From 1; 0 for a player who is not on the list.
    static int placeOf(const Ranking& ranking, int uid);
    int prize(const char* list, int place) const;

    void giveBotsAPast();
    Json::Value answer(int uid);
    Json::Value listed(const Ranking& ranking, bool asGold = false) const;
    Json::Value winReward(int uid) const;
    Json::Value claimWinReward(int uid, int day);
    void grantFreeDraws(int uid);

    World& world_;
};

}  // namespace server
