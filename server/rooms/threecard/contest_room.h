#pragma once

#include <deque>

#include "rooms/threecard/card_table.h"
#include "rooms/threecard/side_pool.h"

namespace server::threecard {

/// The contest: one table, side chairs, a queue for the seats, and side bets before every hand. Its terms are the data
/// file's "contest". It runs only while somebody is here.
class ContestRoom : public ThreeCardRoom {
public:
    explicit ContestRoom(World& world);

    bool catchRedPacket(int sender, int gold, int shares) override;

private:
    /// The "type" of a player's going out of the room.
    enum class Departure { Own = 0, Idle = 1, TooPoor = 3 };

    /// Numbered as "state" numbers them.
    enum class Phase { Closed = -1, Waiting, BetsOpen, BetsClosed, Playing, Settled };

    enum class Ask {
        SideBet = 1015,
        QueueList = 1016,
        Apply = 1017,
        StepDown = 1019,
        TakeChair = 1027,
        LeaveChair = 1028
    };
    enum class News {
        OwnBet = 4027,
        AllBets = 4028,
        QueueList = 4029,
        Applied = 4030,
        TookSeat = 4031,
        SteppingDown = 4032,
        LeftSeat = 4033,
        BetsOpen = 4034,
        BetsClosed = 4035,
        OwnResult = 4036,
        BetRefused = 4037,
        ApplicationRefused = 4038,
        History = 4047,
        TookChair = 4070,
        LeftChair = 4071,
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
    void logOut(int seat, Departure why);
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
