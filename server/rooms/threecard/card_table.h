#pragma once

#include "protocol/threecard.h"
#include "rooms/table.h"
#include "rooms/threecard/hand.h"

namespace server::threecard {

using protocol::threecard::ContestMessage;
using protocol::threecard::ContestRequest;
using protocol::threecard::ContestState;
using protocol::threecard::Departure;
using protocol::threecard::Message;
using protocol::threecard::Request;

class ThreeCardRoom;

/// Five seats, and the hand that is being played at them. When hands start, and who may sit, is up to its room.
class CardTable {
public:
    enum class Audience { Seated, WholeRoom };

    CardTable(ThreeCardRoom& room, HandTerms terms, Audience audience);

    World& world() const;
    int roomType() const;
    const HandTerms& terms() const { return terms_; }
    Json::Value recordOf(int uid) const;
    int piggyMoneyOf(int uid) const;

    std::vector<int> audience() const;
    void send(int uid, CommandId command, const Json::Value& body) const;
    void tell(CommandId command, const Json::Value& body, int exceptUid = 0) const;

    // --- Seats

    /// The uid there; 0 for an empty seat, and for a number that is no seat.
    int at(int seat) const;
    /// -1 for somebody who has none.
    int seatOf(int uid) const;
    std::vector<int> seatsWhere(const std::function<bool(int uid)>& matches) const;
    std::vector<int> occupiedSeats() const;
    std::vector<int> botSeats() const;

    void sit(int seat, int uid);
    void seatBot(int seat, int leastGold);
    /// Whoever sits there gives up the hand, if in one.
    void vacate(int seat);
    void markReady(int seat);
    bool isReady(int seat) const { return at(seat) != 0 && seats_[seat].ready; }
    /// The player has let several hands in a row time out.
    bool isIdle(int seat) const;
    /// Now and then a bot says something.
    void smallTalk();

    // --- The hand

    /// Returns false, and does nothing, unless two seats can pay the ante; with `readyOnly`, two that are ready. If
    /// the transaction is not kept, the hand is not dealt, and it is for the room to deal again.
    bool startHand(Hand::OnOver onOver, bool readyOnly = false, Hand::OnDecided onDecided = {});
    /// Null between hands.
    Hand* hand() const { return hand_ && !hand_->isOver() ? hand_.get() : nullptr; }
    /// Of the hand in progress, or the last one.
    const rules::Play& lastPlay() const { return hand_->play(); }
    /// The player's seat, if dealt into that hand there; else -1.
    int seatInHand(int uid, const rules::Play& play) const;
    bool isPlaying(int uid) const;

    // --- A match: hands played for chips that the match gives out, which stay at the table

    struct Match {
        int hands = 0;
        int handNumber = 0;  ///< Of the hand being played, from 1.
        int ante = 0;
        std::map<int, int> chips;  ///< By uid; only those who play the match have any.
    };

    std::optional<Match> match;
    /// What the player's stakes come from: the chips of the match, else the gold.
    int purseOf(int uid) const;
    int ante() const { return match ? match->ante : terms_.stake + terms_.firstCharge; }

    /// The seat's player as `viewer` may see them.
    Json::Value seatRecord(int seat, int viewer = 0) const;
    /// What every snapshot holds, except its "state".
    Json::Value snapshot(int viewer) const;

private:
    struct Seat {
        int uid = 0;
        bool ready = false;
        int idleHands = 0;
    };

    ThreeCardRoom& room_;
    HandTerms terms_;
    Audience audience_;
    std::array<Seat, rules::kTableSeats> seats_;
    std::unique_ptr<Hand> hand_;
    int dealer_;  ///< The last winner.
};

/// A room of card tables. It passes on the moves, and runs the flop machine.
class ThreeCardRoom : public Table {
public:
    using Table::magicPrices;
    using Table::piggyMoneyOf;
    using Table::recordOf;

    World& world() const { return world_; }

protected:
    /// The report of a flop to its player; that to everybody else has the next number.
    ThreeCardRoom(World& world, int type, int ownFlopReport);

    /// The venue's stake and chips.
    HandTerms venueTerms() const;

    /// Null for somebody who is at none.
    virtual CardTable* tableOf(int uid) const = 0;
    virtual void sendSnapshot(int uid) = 0;
    /// The player has asked to leave, and is no member any more.
    virtual void onQuit(int uid) = 0;

    bool detains(int uid) const override;
    void announce(int uid, CommandId command, const Json::Value& body) override;

private:
    void onHand(Request request, void (Hand::*handler)(int seat, const Json::Value&));
    void playFlop(int uid, int stake, int ownReport);
};

}  // namespace server::threecard
