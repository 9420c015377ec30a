/*
 * Turns the leaderboards' JSON answer into the texts that the list screens show. The table kLists
 * ties a RankItem to its category, the number in the answer's key, its captions and, for some
 * lists, a prize key; factsOf looks the row up. RankLists holds only a view of the answer and the
 * player's uid, and works out each result when asked: rows come from entries, the player's
 * standing from ownRank, "myreward" and a few totals.
 */
#include "social/rank_lists.h"

#include <fmt/format.h>

#include "core/utils.h"

namespace game {
namespace {

using enum RankItem;

constexpr int kLastRank = 15;
constexpr const char* kUnranked = "未上榜";

struct ListFacts {
    RankCategory category;
    int number;  ///< In the answer's key.
    const char* middleTitle;
    const char* lastTitle;
    const char* rankCaption;
    const char* valueCaption;
    // Null for a list without draws; row() tests this before it asks drawsText for a text.
    const char* prizes = nullptr;  ///< The answer's key for the free draws that each rank earns.
};

// clang-format off
constexpr ListFacts kLists[] = {
    {RankCategory::Level,     1, "等级",       "金币",     "排名:",     ""},
    {RankCategory::Wins,      5, "等级",       "赢金",     "今日排名:", "赢金:"},
    {RankCategory::Wins,      6, "等级",       "赢金",     "今日排名:", "赢金:"},
    {RankCategory::Recharge,  4, "等级",       "奖励",     "昨日排名:", "奖励:",     "reward_pay"},
    {RankCategory::Recharge,  3, "等级",       "奖励",     "",          "",          "reward_pay"},
    {RankCategory::Charm,     7, "本周魅力值", "奖励",     "本周排名:", "本周魅力:", "reward_charm_rich"},
    {RankCategory::Charm,    11, "上周魅力值", "奖励",     "上周排名:", "奖励:",     "reward_charm_rich"},
    {RankCategory::Charm,     9, "级等",       "总魅力值", "总排名:",   "总魅力:"},
    {RankCategory::Riches,    8, "本周豪气值", "奖励",     "本周排名:", "本周豪气:", "reward_charm_rich"},
    {RankCategory::Riches,   12, "上周豪气值", "奖励",     "上周排名:", "奖励:",     "reward_charm_rich"},
    {RankCategory::Riches,   10, "级等",       "总豪气值", "总排名:",   "总豪气:"},
};
// clang-format on

const ListFacts& factsOf(RankItem item) {
    // The rows follow the order of RankItem, shifted by one because Level is -1: WinsToday is 1,
    // so it reads row 2, which has number 6. A new item needs its row at the matching place.
    return kLists[static_cast<int>(item) + 1];
}

// Only lists of a finished period pay out. Today's recharge and this week's charm and riches have
// a prize key too, but there it serves just to show the draws beside each rank.
bool paysDraws(RankItem item) {
    return item == RechargeYesterday || item == CharmLastWeek || item == RichesLastWeek;
}

bool isPlace(int rank) {
    return rank >= 1 && rank <= kLastRank;
}

}  // namespace

RankCategory getOpeIndexByItem(RankItem item) {
    return factsOf(item).category;
}

int getRealDataIndexByItemInBang(RankItem item) {
    return factsOf(item).number;
}

RankItem openingItem(RankCategory category) {
    // Indexed by RankCategory, so it has to keep that order. Wins and Recharge open on today's
    // list, although yesterday's has the lower number.
    constexpr RankItem kOpening[kRankCategories] = {Level, WinsToday, RechargeToday, CharmThisWeek, RichesThisWeek};
    return kOpening[static_cast<int>(category)];
}

JsonView RankLists::entries(RankItem item) const {
    return data_[fmt::format("r{}_list", getRealDataIndexByItemInBang(item))];
}

int RankLists::ownRank(RankItem item) const {
    const JsonView list = entries(item);
    for (int index = 0; index < list.size(); ++index) {
        // The rank is the place in the array; the entry's own "no" is not consulted.
        if (list[index]["uid"].asInt() == uid_) return index + 1;
    }
    return 0;
}

RankLists::Columns RankLists::titles(RankItem item) {
    return {factsOf(item).middleTitle, factsOf(item).lastTitle};
}

RankLists::Columns RankLists::row(RankItem item, int index) const {
    const JsonView entry = entries(item)[index];
    const std::string level = "LV." + entry["exp"].asString();
    const std::string amount = entry["amount"].asString();
    if (!factsOf(item).prizes) return {level, amount};
    // The draws take the last column, so a recharge row shows the level and no amount, while a
    // charm or riches row moves its amount to the middle.
    return {getOpeIndexByItem(item) == RankCategory::Recharge ? level : amount, drawsText(item, index + 1)};
}

RankLists::Standing RankLists::standing(RankItem item) const {
    const ListFacts& facts = factsOf(item);
    const int rank = ownRank(item);
    Standing own{facts.rankCaption, rank > 0 ? std::to_string(rank) : kUnranked, facts.valueCaption, ""};
    // The draws branch has to precede the one for charm and riches, because last week's lists
    // match both. The level list and today's recharge list match no branch and keep an empty
    // value.
    if (facts.category == RankCategory::Wins) {
        own.rank = rankText(winReward()["today_no"].asInt());
        own.value = Utils::parseNumWan(winReward()["today_win"].asInt());
    } else if (paysDraws(item)) {
        own.value = rank > 0 ? drawsText(item, rank) : "无";
    } else if (facts.category == RankCategory::Charm || facts.category == RankCategory::Riches) {
        own.value =
            Utils::parseNums6(data_[facts.category == RankCategory::Charm ? "my_week_charm" : "my_week_rich"].asInt());
    }
    return own;
}

RankLists::RechargeStanding RankLists::rechargeStanding() const {
    const int rank = std::max(data_["charge_no"].asInt(), 0);
    if (rank == 1) return {"1", "恭喜您目前处于榜首！", std::nullopt};

    // With rank 3, an amount of 500 at rank 2 and 420 paid today, the goal is 501 and 81 is
    // missing. The lower bound keeps a goal already passed from showing as a negative number.
    const std::int64_t missing = std::max<std::int64_t>(getChargeRankList(rank) - data_["todayPay"].asInt(), 0);
    if (rank == 0) return {kUnranked, "离上榜还差", missing};
    return {std::to_string(rank), "离上一排名还差", missing};
}

std::int64_t RankLists::getChargeRankList(int rank) const {
    std::int64_t needed = 0;
    for (const JsonView entry : entries(RechargeToday)) {
        // From rank 0 the goal is place 15, the last one; otherwise it is the next place up. The
        // amount is widened before 1 is added, so that the largest int cannot overflow.
        if (entry["no"].asInt() == (rank == 0 ? kLastRank : rank - 1))
            needed = std::int64_t{entry["amount"].asInt()} + 1;
    }
    return needed;
}

bool RankLists::hasWonDraws(RankItem item) const {
    return paysDraws(item) && ownRank(item) > 0;
}

RankLists::Claim RankLists::winClaim() const {
    // The claim state counts only together with a rank from 1 to 15.
    return isPlace(winReward()["no"].asInt()) ? static_cast<Claim>(winReward()["is_get"].asInt()) : Claim::Nothing;
}

std::string RankLists::rankText(int rank) {
    return isPlace(rank) ? std::to_string(rank) : kUnranked;
}

std::string RankLists::drawsText(RankItem item, int rank) const {
    // The item must have a prize key and the rank must be at least 1, since rank 1 reads element
    // 0.
    return fmt::format("{}次免费抽奖", data_[factsOf(item).prizes][rank - 1].asInt());
}

}  // namespace game
