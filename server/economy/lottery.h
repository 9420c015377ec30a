#pragma once

#include <deque>
#include <set>

#include "base/round_steps.h"
#include "protocol/lottery.h"
#include "rules/lottery.h"
#include "world.h"

namespace server {

/// The lottery. Its rounds run while anybody is connected; the bots' stakes are only figures, on the house.
class Lottery : public Channel {
public:
    explicit Lottery(World& world);

    /// Decides the winning area of a coming round.
    void rig(int area) { rigged_.push_back(area); }

private:
    using Phase = protocol::lottery::Phase;
    using Stakes = std::array<int, rules::kLotteryAreas.size()>;

    Json::Value checkLogin(int uid, const Json::Value& packet) override;
    CommandId loginRefusal() const override;
    void onLogin(int uid) override;
    void bet(int uid, const Json::Value& packet);

    void prepare();
    void openBetting();
    void letBotBet();
    void closeBetting();
    void draw();
    rules::ThreeCards deal(rules::HandType type);
    std::map<int, int> payOut(int area);
    void remember(int area, const std::map<int, int>& prizes);

    Stakes totals() const;
    Json::Value board(int uid = 0) const;
    Json::Value snapshot(int uid) const;
    Json::Value lastDraws() const;
    int setting(const char* key) const { return intOf(world_.data["lottery"], key); }

    Random random_;
    Timers timers_;
    Timers botTimers_;
    RoundSteps steps_;
    bool running_ = false;
    Phase state_ = Phase::Waiting;
    std::map<int, Stakes> stakes_;  ///< By uid.
    std::deque<int> rigged_;
    double bettingEnds_ = 0;    ///< On the clock.
    std::set<int> joinedLate_;  ///< While betting was open, this round.
    Json::Value ledger_;  ///< What outlasts a restart: "jackpot", "history", "drawn_at", "best" and "pot_winners".
};

}  // namespace server
