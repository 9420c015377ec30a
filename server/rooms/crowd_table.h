#pragma once

#include "base/round_steps.h"
#include "rooms/bank.h"
#include "rooms/table.h"
#include "rules/betting.h"

namespace server {

/// The round engine of every table at which a crowd bets on areas against a bank: phases, stakes, limits, chairs,
/// history, payouts and bots. A subclass draws the outcomes and words the packets. It runs only while somebody is here.
class CrowdTable : public Table {
public:
    enum class Phase { Closed, Preparing, Betting, Showing, Resting };

    struct Game {
        /// How much the bots like each area; also the number of areas.
        std::vector<double> appeal;
        /// Every way that a round can end, or at least the worst ones: no bet is taken that the bank could not pay.
        std::vector<rules::Returns> outcomes;
        double prepareSeconds;
        int bettingSeconds;
        double restSeconds;  ///< From the settlement to the next preparation.
        int chairs = 6;
        std::size_t keptRounds = 38;
    };

    Phase phase() const { return phase_; }
    /// What the player has on the areas until the round's result, though it is paid as soon as it is drawn.
    std::int64_t stakeOf(int uid) const { return rules::sumOf(betsOf(uid).gold); }
    /// The same on one area.
    std::int64_t stakeOf(int uid, int area) const {
        const auto& gold = betsOf(uid).gold;
        return area >= 0 && area < std::ssize(gold) ? gold[area] : 0;
    }
    Bank& bank() { return bank_; }

protected:
    /// How a round ends.
    struct Draw {
        rules::Returns returns;
        Json::Value shown;  ///< The cards, dice or slot, as the players are told of them.
        Json::Value historyEntry;
        double seconds;  ///< That the showing takes.
    };

    /// Gold on each area, and the number of bets that put it there.
    struct Bets {
        rules::Stakes gold;
        std::vector<int> counts;
    };

    struct Settlement {
        std::map<int, std::int64_t> net;  ///< Of everybody who bet.
        std::int64_t bankerNet = 0;
    };

    /// `BadStake`: not whole gold, or less than the room's least chip.
    enum class BetVerdict { Accepted, NotNow, IsBanker, TooDear, NoSuchArea, BadStake, OverLimit, TooPoor };

    CrowdTable(World& world, int type, const SocialCommands& commands, Game game);

    /// Also called to make up a past for a table that opens, so it books nothing.
    virtual Draw draw() = 0;
    virtual void sendSnapshot(int uid) = 0;
    virtual void announceBanker(int former) = 0;
    virtual void announcePreparation() = 0;
    virtual void announceBetting() = 0;
    /// From time to time while betting is open, and once more as it closes.
    virtual void announceBets() = 0;
    virtual void announceDraw(const Draw& draw) = 0;
    /// As the round is drawn and paid, before anything of it is announced: for what else the outcome pays.
    virtual void onPaid(const Draw& /*draw*/, const Settlement& /*settlement*/) {}
    /// Everybody has been paid; the bets are still on the table.
    virtual void announceSettlement(const Draw& draw, const Settlement& settlement) = 0;

    /// Before each step of the round: puts back, if the step is not stored, what the step may change in memory. A
    /// member with a round of its own adds its part.
    virtual void keepRoundUndoable();

    /// An empty `gold` was sent as no whole gold (`stakeIn`).
    BetVerdict placeBet(int uid, int area, std::optional<int> gold);
    /// Asked as betting opens: whether each player may bet on one area only this round, the first they bet on.
    virtual bool takesOneAreaOnly() { return false; }
    bool oneAreaOnly() const { return oneAreaOnly_; }

    const Game& game() const { return game_; }
    int areas() const { return static_cast<int>(game_.appeal.size()); }
    /// A figure of the data file's "crowd_tables".
    int setting(std::string_view key) const;
    const Bets& totals() const { return totals_; }
    /// By uid.
    const std::map<int, Bets>& allBets() const { return bets_; }
    const Bets& betsOf(int uid) const;
    /// The uid on each chair, or 0.
    const std::vector<int>& chairs() const { return chairs_; }
    /// One entry for each occupied chair.
    Json::Value chairList(const std::function<Json::Value(int uid)>& describe) const;
    /// Oldest first.
    const std::deque<Json::Value>& history() const { return history_; }
    /// Until betting next opens, for a player who comes while it is closed.
    int secondsToBetting() const;
    /// The three who won most, as a balance sheet lists them.
    Json::Value topWinners(const Settlement& settlement) const;
    /// What a player sees of the queue for the bank.
    Json::Value queueFor(int uid) const;

    Place placeOf(int uid) const override;
    int targetOf(const Json::Value& request) const override;
    void onJoin(int uid) override;
    void onLeave(int uid) override;

    Bank bank_;

private:
    bool oneAreaOnly_ = false;
    // The round (crowd_table.cpp)
    void open();
    void close();
    void enter(Phase phase, double seconds, Clock::Task next);
    void prepare();
    void openBetting();
    void show();
    Settlement pay(const Draw& draw);
    void conclude(const Draw& draw, const Settlement& settlement);
    void remember(const Draw& draw);
    void flushBets();
    void sit(int uid, int chair);
    void stand(int uid);

    // The bots (crowd_bots.cpp)
    void hireBots();
    void letBotsBet();
    void letBotsMove();

    const Game game_;
    const Bets noBets_;
    Phase phase_ = Phase::Closed;
    double phaseEnd_ = 0;
    std::map<int, Bets> bets_;
    Bets totals_;
    bool betsChanged_ = false;
    std::vector<int> chairs_;
    std::deque<Json::Value> history_;
    std::vector<int> bots_;
    Timers bettingTimers_;
    RoundSteps steps_;
};

}  // namespace server
