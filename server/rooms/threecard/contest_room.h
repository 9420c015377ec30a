#pragma once

#include <deque>

#include "rooms/threecard/card_table.h"
#include "rooms/threecard/side_pool.h"

namespace server::threecard {

/// The contest: one table, side chairs, a queue for the seats, and side bets before every hand. Its terms are the data
/// file's "contest". It runs only while somebody is here.
class ContestRoom : public ThreeCardRoom {
public:
    ContestRoom(World& world, int type);

    bool catchRedPacket(int sender, int gold, int shares) override;

private:
    /// Numbered as "state" numbers them. Closed is the room's own: nobody is in it, and it plays no rounds.
    enum class Phase {
        Closed = -1,
        Waiting = ContestState::Waiting,
        BetsOpen = ContestState::BetsOpen,
        BetsClosed = ContestState::BetsClosed,
        Playing = ContestState::Playing,
        Settled = ContestState::Settled,
    };

    int setting(std::string_view key) const { return intOf(memberOf(world_.data, "contest"), key); }

    // --- The round (contest_room.cpp)

    CardTable* tableOf(int /*uid*/) const override { return table_.get(); }
    void onJoin(int uid) override;
    void sendSnapshot(int uid) override;
    void open();
    void close();
    void enter(Phase phase, double seconds, void (ContestRoom::*next)());
    void prepare();
    void openBets();
    bool placeBet(int uid, int seat, int amount);
    void answerBet(int uid, const Json::Value& request);
    void letOnlookersBet();
    Json::Value betsReport() const;
    void closeBets();
    void deal();
    /// As soon as the hand has a winner.
    void payBets(int winner);
    void settle(int winner, Json::Value report);
    void thank(const SidePool& pool, int seat, int uid);
    void reward(int uid, int gold, const std::string& giver);
    void giveBox();
    void remember(const rules::Play& play, int winner);
    void sendHistory(int uid);

    // --- Seats and chairs (contest_seating.cpp)

    Place placeOf(int uid) const override;
    int targetOf(const Json::Value& request) const override;
    void onQuit(int uid) override;
    Json::Value queueFor(int uid) const;
    void apply(int uid);
    void stepDown(int uid);
    void changeSeats();
    void takeSeat(int seat, int uid);
    /// To watch on.
    void leaveSeat(int seat);
    /// And out of the room; `why` is the "type" of the report.
    /// `why` is the Departure that 4004 reports.
    void logOut(int seat, int why);
    void fillChairs();
    void takeChair(int uid, int chair);
    void leaveChair(int uid);
    /// The record of each taken chair, with what `more` adds to it.
    Json::Value sides(const std::function<Json::Value(int uid)>& more) const;

    std::unique_ptr<CardTable> table_;
    Phase phase_ = Phase::Closed;
    SidePool pool_;
    Timers onlookers_;
    std::array<int, 6> chairs_{};
    std::deque<int> queue_;
    std::set<int> steppingDown_;
    std::deque<Json::Value> history_;
    int handsPlayed_ = 0;
};

}  // namespace server::threecard
