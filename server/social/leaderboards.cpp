/*
 * Keeps daily and weekly scores in the scores table and serves the ranking lists and rewards drawn
 * from them. Events feed count, which adds to the row of the current period; ranking reads a
 * period back, and rankingBy ranks accounts by a lasting measure instead. Rewards rest on finished
 * periods: gold for yesterday's winnings is claimed by request, and free draws are handed out at
 * sign-in or when the lists are opened. The "rank_rewards" record remembers which period each
 * reward was last settled for.
 */
#include "social/leaderboards.h"

#include <fmt/format.h>

#include <algorithm>

#include "rules/levels.h"
#include "social/gifts.h"

namespace server {
namespace {

constexpr int kPlaces = 15;
constexpr int kWan = 10'000;
constexpr const char* kRecord = "rank_rewards";

// Sent as "is_get", so the numbers are part of the protocol.
enum ClaimState { kNothingToClaim = 0, kClaimable = 1, kClaimed = 2 };

/// Clients show a list's amounts as they come.
std::string goldText(std::int64_t gold) {
    constexpr double kYi = 1e8;
    const auto amount = static_cast<double>(gold);
    // 12,345 becomes 1.23万 and 150,000,000 becomes 1.50亿; below 10,000 the plain number is shown.
    if (amount >= kYi) return fmt::format("{:.2f}亿", amount / kYi);
    return gold >= kWan ? fmt::format("{:.2f}万", amount / kWan) : std::to_string(gold);
}

const Install<Leaderboards> install;

}  // namespace

Leaderboards::Leaderboards(World& world) : world_(world) {
    world.database.run(
        "CREATE TABLE IF NOT EXISTS scores (kind INT, period INT, uid INT, amount INT, PRIMARY KEY (kind, period, "
        "uid))");
    // Runs once the table exists and only while it is empty, so a restart does not add the bots'
    // past again.
    if (world.database.number("SELECT count(*) FROM scores") == 0) giveBotsAPast();

    world.web.on("RankList", [this](WebRequest& request) { return answer(request.uid); });
    world.web.on("GetYesWinReward",
                 [this](WebRequest& request) { return claimWinReward(request.uid, intOf(request.param, "index")); });

    world.events.on<SignedIn>([this](const SignedIn& event) { grantFreeDraws(event.uid); });
    // The net may be negative, so a day's winnings fall as well as rise.
    world.events.on<RoundPlayed>([this](const RoundPlayed& round) { count(Score::Winnings, round.uid, round.net); });
    world.events.on<Deed>([this](const Deed& deed) {
        if (deed.kind == Deed::Kind::Purchase) count(Score::Recharge, deed.uid, deed.amount);
    });
    world.events.on<GiftGiven>([this](const GiftGiven& given) {
        count(Score::Charm, given.to, intOf(given.gift, "charm_add"));
        count(Score::Riches, given.from, intOf(given.gift, "rich_add"));
    });
}

// --- Scores

int Leaderboards::period(Score score, int back) const {
    constexpr int kDaysSinceMonday = 3;  // On day 0.
    const bool daily = score == Score::Winnings || score == Score::Recharge;
    // Winnings and recharge count by day, charm and riches by week. Days 0 to 3 make week 0, and
    // day 4, a Monday, starts week 1. Subtracting `back` gives earlier periods: 1 is yesterday or
    // last week.
    return (daily ? world_.clock.day() : (world_.clock.day() + kDaysSinceMonday) / 7) - back;
}

// The primary key of kind, period and uid leaves one row per player and period, so a second amount
// is added to the first.
void Leaderboards::count(Score score, int uid, std::int64_t amount, int back) {
    world_.database.run(
        "INSERT INTO scores VALUES (?, ?, ?, ?) ON CONFLICT DO UPDATE SET amount = amount + excluded.amount",
        {static_cast<int>(score), period(score, back), uid, amount});
}

std::int64_t Leaderboards::scoreOf(Score score, int uid) const {
    return world_.database.number("SELECT amount FROM scores WHERE kind = ? AND period = ? AND uid = ?",
                                  {static_cast<int>(score), period(score, 0), uid});
}

Leaderboards::Ranking Leaderboards::ranking(Score score, int back) const {
    Ranking best;
    // Players at zero or below are left out, so a list can be short or empty. Equal amounts are
    // ordered by uid, which keeps places stable between calls.
    for (const Row& row : world_.database.run("SELECT uid, amount FROM scores WHERE kind = ? AND period = ? AND amount "
                                              "> 0 ORDER BY amount DESC, uid LIMIT ?",
                                              {static_cast<int>(score), period(score, back), kPlaces})) {
        best.push_back({row.integer(0), row.int64(1)});
    }
    return best;
}

// Unlike ranking, this covers all accounts, also those at zero. Ties keep the order in which the
// accounts come.
Leaderboards::Ranking Leaderboards::rankingBy(const std::function<int(const Account&)>& measure) const {
    Ranking best;
    for (const Account& account : world_.accounts.all()) best.push_back({account.uid, measure(account)});
    std::ranges::stable_sort(best, std::greater(), &Standing::amount);
    if (std::ssize(best) > kPlaces) best.resize(kPlaces);
    return best;
}

// Places count from 1, and 0 means not listed. Equal amounts do not share a place, since it is the
// position that counts.
int Leaderboards::placeOf(const Ranking& ranking, int uid) {
    const auto found = std::ranges::find(ranking, uid, &Standing::uid);
    return found == ranking.end() ? 0 : static_cast<int>(found - ranking.begin()) + 1;
}

// Place 1 takes the first entry. Place 0 and places beyond the end of the prize list give 0, so
// callers can pass on placeOf's result unchecked.
int Leaderboards::prize(const char* list, int place) const {
    const std::vector<int> prizes = intsOf(world_.data["rank_prizes"], list);
    return place >= 1 && place <= std::ssize(prizes) ? prizes[place - 1] : 0;
}

/// Bots are born with a record; on the first start a share of it falls into the listed days and weeks.
void Leaderboards::giveBotsAPast() {
    constexpr int kYuanPerVipLevel = 6;
    for (const int uid : world_.bots.all()) {
        const Account bot = world_.accounts.get(uid);
        // Even uids score in the current day and week, odd ones in the previous, so both lists
        // start with names.
        const int back = uid % 2;
        count(Score::Winnings, uid, bot.biggestWin / 4, back);
        // Level 0 gives 6 and level 3 gives 24, so each bot has a recharge above zero and can be
        // listed.
        count(Score::Recharge, uid, (std::int64_t{bot.vipLevel} + 1) * kYuanPerVipLevel, back);
        count(Score::Charm, uid, bot.charm / 4, back);
        count(Score::Riches, uid, bot.riches / 4, back);
    }
}

// --- The lists

Json::Value Leaderboards::answer(int uid) {
    // Repeated here for players who stayed signed in while a day or week ended.
    grantFreeDraws(uid);

    // The level list is ordered by experience, but shows gold.
    Ranking byLevel =
        rankingBy([this](const Account& each) { return world_.wallet.balance(each.uid, Asset::Experience); });
    // Replaced only after the ranking is cut and sorted, so the order by experience stays. The
    // places hold too, as placeOf looks at positions and not at amounts.
    for (Standing& standing : byLevel) standing.amount = world_.wallet.gold(standing.uid);

    Json::Value winners = listed(ranking(Score::Winnings, 1), true);
    // Prizes are stored in units of 10,000 gold, so a 5 is shown as 50,000.
    for (Json::Value& winner : winners) winner["rmoney"] = prize("wins", intOf(winner, "no")) * kWan;

    return object({{"r1_list", listed(byLevel, true)},
                   {"r3_list", listed(ranking(Score::Recharge, 0))},
                   {"r4_list", listed(ranking(Score::Recharge, 1))},
                   {"r5_list", winners},
                   {"r6_list", listed(ranking(Score::Winnings, 0), true)},
                   {"r7_list", listed(ranking(Score::Charm, 0))},
                   {"r8_list", listed(ranking(Score::Riches, 0))},
                   {"r9_list", listed(rankingBy(&Account::charm))},
                   {"r10_list", listed(rankingBy(&Account::riches))},
                   {"r11_list", listed(ranking(Score::Charm, 1))},
                   {"r12_list", listed(ranking(Score::Riches, 1))},
                   {"reward_pay", world_.data["rank_prizes"]["recharge"]},
                   {"reward_charm_rich", world_.data["rank_prizes"]["gifts"]},
                   {"myreward", winReward(uid)},
                   {"my_week_charm", scoreOf(Score::Charm, uid)},
                   {"my_week_rich", scoreOf(Score::Riches, uid)},
                   {"charge_no", placeOf(ranking(Score::Recharge, 0), uid)},
                   {"todayPay", scoreOf(Score::Recharge, uid)}});
}

// Turns a ranking into the client's rows. The amount is sent as text, shortened by goldText if
// asGold is set, and "exp" carries the level rather than the experience.
Json::Value Leaderboards::listed(const Ranking& ranking, bool asGold) const {
    const std::vector<int> thresholds = intsOf(world_.data, "level_thresholds");
    return arrayOf(ranking, [&](const Standing& standing) {
        const Account account = world_.accounts.get(standing.uid);
        return object({{"no", placeOf(ranking, account.uid)},
                       {"uid", account.uid},
                       {"name", account.name},
                       {"sex", account.sex},
                       {"avatar", account.avatarName()},
                       {"exp", rules::levelOf(world_.wallet.balance(account.uid, Asset::Experience), thresholds)},
                       {"amount", asGold ? goldText(standing.amount) : std::to_string(standing.amount)}});
    });
}

// --- Rewards

Json::Value Leaderboards::winReward(int uid) const {
    const int yesterday = period(Score::Winnings, 1);
    const int place = placeOf(ranking(Score::Winnings, 1), uid);
    // The record holds the last day claimed, so a new day makes the player eligible again without
    // any reset.
    const bool claimed = intOf(world_.records.get(uid, kRecord), "wins") == yesterday;
    return object({{"no", place},
                   {"is_get", place == 0 ? kNothingToClaim
                              : claimed  ? kClaimed
                                         : kClaimable},
                   {"index", yesterday},
                   {"reward_money", prize("wins", place)},
                   {"today_no", placeOf(ranking(Score::Winnings, 0), uid)},
                   {"today_win", std::max<std::int64_t>(0, scoreOf(Score::Winnings, uid)) / kWan}});
}

Json::Value Leaderboards::claimWinReward(int uid, int day) {
    const Json::Value due = winReward(uid);
    // The client sends back the "index" it was shown. If the day has changed since, the numbers
    // differ and the claim is refused instead of paying for another day.
    if (intOf(due, "is_get") != kClaimable || intOf(due, "index") != day) throw Refusal("没有可领取的排行奖励");

    Json::Value taken = world_.records.get(uid, kRecord);
    taken["wins"] = day;
    // Marked as claimed before the gold is credited, so a repeated request finds kClaimed and is
    // refused.
    world_.records.set(uid, kRecord, taken);

    const int reward = intOf(due, "reward_money") * kWan;
    world_.wallet.credit(uid, Asset::Gold, reward);
    return object({{"reward", reward}, {"money", world_.wallet.gold(uid)}});
}

// Settles the last finished period of each score once per player, however often it is called.
// Winnings are missing here because their prize is gold that the player claims.
void Leaderboards::grantFreeDraws(int uid) {
    Json::Value taken = world_.records.get(uid, kRecord);
    for (const Score score : {Score::Recharge, Score::Charm, Score::Riches}) {
        const std::string key = fmt::format("draws{}", static_cast<int>(score));
        if (intOf(taken, key) == period(score, 1)) continue;
        // Marked even if no prize was won, since a finished period need not be ranked again.
        taken[key] = period(score, 1);
        // Recharge has its own prize list, while charm and riches share "gifts"; a player with
        // places in both is granted draws for each.
        const int draws = prize(score == Score::Recharge ? "recharge" : "gifts", placeOf(ranking(score, 1), uid));
        if (draws > 0) world_.events.emit(FreeDrawsWon{uid, draws});
    }
    // Written back whole, so the "wins" mark that claimWinReward keeps in the same record is
    // preserved.
    world_.records.set(uid, kRecord, taken);
}

}  // namespace server
