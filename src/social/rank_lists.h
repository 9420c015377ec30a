#pragma once

#include <optional>

#include "net/json.h"

namespace game {

enum class RankCategory { Level, Wins, Recharge, Charm, Riches };

/// The numbers are those of the sub-list buttons; the level list has none.
enum class RankItem {
    Level = -1,
    WinsYesterday,
    WinsToday,
    RechargeYesterday,
    RechargeToday,
    CharmThisWeek,
    CharmLastWeek,
    CharmTotal,
    RichesThisWeek,
    RichesLastWeek,
    RichesTotal,
};

constexpr int kRankCategories = 5;
constexpr int kRankItems = 10;

RankCategory getOpeIndexByItem(RankItem item);
/// The number of the answer's list ("r5_list") for a sub-list; the level list's is 1.
int getRealDataIndexByItemInBang(RankItem item);
RankItem openingItem(RankCategory category);

/// Reads the leaderboards' answer, for one player.
class RankLists {
public:
    /// The two value columns of a row, or their titles.
    struct Columns {
        std::string middle;
        std::string last;
    };

    /// The strip under a list. The level list has no value.
    struct Standing {
        std::string rankCaption;
        std::string rank;
        std::string valueCaption;
        std::string value;
    };

    /// The strip under today's recharge list.
    struct RechargeStanding {
        std::string rank;
        std::string caption;
        std::optional<std::int64_t> missingYuan;
    };

    enum class Claim { Nothing = 0, Open = 1, Taken = 2 };

    RankLists(JsonView data, int uid) : data_(data), uid_(uid) {}

    JsonView entries(RankItem item) const;
    /// From 1; 0 when the player is not on that list.
    int ownRank(RankItem item) const;

    static Columns titles(RankItem item);
    Columns row(RankItem item, int index) const;
    Standing standing(RankItem item) const;
    RechargeStanding rechargeStanding() const;

    /// Whether the list is a finished one on which the player has earned free draws.
    bool hasWonDraws(RankItem item) const;

    /// Yesterday's win result.
    JsonView winReward() const { return data_["myreward"]; }
    Claim winClaim() const;

    /// "未上榜" for anything but a place on a list.
    static std::string rankText(int rank);

private:
    /// The recharge that would pass the next player up from that rank.
    std::int64_t getChargeRankList(int rank) const;
    std::string drawsText(RankItem item, int rank) const;

    JsonView data_;
    int uid_;
};

}  // namespace game
