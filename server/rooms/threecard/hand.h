#pragma once

#include "rules/play.h"
#include "world.h"

namespace server::threecard {

class CardTable;

/// The cards have been given out, and nobody has been told yet. A test may stack them, and choose the opener.
struct CardsDealt {
    rules::Play& play;
};

/// A bot has chosen its move. A test may choose another.
struct BotMoves {
    const rules::Play& play;
    rules::Move& move;
};

struct HandTerms {
    int stake = 0;
    int firstCharge = 0;  ///< Goes into the pot with the ante.
    std::vector<int> chips;
    bool fiveCards = false;
    bool multipliesGains = false;
};

/// One hand, from the ante to the payout: it takes the moves, moves the gold, plays the bots and tells the table.
class Hand {
public:
    static constexpr int kTurnSeconds = 20;
    /// A step of a hand, or a deal, that was not stored, as on a full disk, is tried again after this.
    static constexpr double kRetrySeconds = 1;

    /// Gets the winner's seat and the report of the hand's end, which is for it to send.
    using OnOver = std::function<void(int winner, Json::Value report)>;
    /// Hears of the winner as soon as there is one, when the winner has been paid and nothing has been shown.
    using OnDecided = std::function<void(int winner)>;

    /// Deals to at least two `seats`, each of which can pay the ante.
    Hand(CardTable& table, const std::vector<int>& seats, int opener, OnOver onOver, OnDecided onDecided = {});
    ~Hand() { *self_ = nullptr; }
    Hand(const Hand&) = delete;
    Hand& operator=(const Hand&) = delete;
    Hand(Hand&&) = delete;
    Hand& operator=(Hand&&) = delete;

    const rules::Play& play() const { return play_; }
    bool isOver() const { return over_; }
    /// The seat whose move is awaited; -1 while cards are dealt or compared.
    int awaitedSeat() const { return awaiting_ ? play_.turn : -1; }
    /// Whether the seat was dealt in and let its turn run out without a move of its own.
    bool wasIdle(int seat) const { return timedOut_[seat] && !acted_[seat]; }

    void request(int seat, const Json::Value& packet);
    void useProp(int seat, const Json::Value& packet);
    /// For a player who leaves. One who has already won is still paid.
    void forfeit(int seat);

    /// The fields of a seat record that belong to the hand.
    Json::Value describe(int seat, bool withCards) const;
    /// Tells a player who has just had a snapshot what that cannot say.
    void catchUp(int uid);

private:
    void announceDeal(const std::vector<int>& seats);
    void dealTwoMore();
    void sendTwoMore(int uid);
    // What the hand keeps in memory goes back with a transaction that is not kept (hand_memory.cpp).
    struct Next {
        double due;
        Clock::Task task;
    };
    struct Memory;
    Memory memory() const;
    void restore(const Memory& memory);
    /// From here on, until the transaction ends; a step of its own is tried again if it was not kept.
    void keepUndoable(Clock::Task retry = {});
    /// The hand's one timer: each step replaces the last.
    void schedule(double seconds, Clock::Task task);
    void arm();

    void pause(double seconds, Clock::Task then);
    void advance();
    void openTurn();
    Json::Value turnReport() const;
    void playBot();

    bool make(int seat, const rules::Move& move);
    bool look(int seat);
    void fold(int seat);
    bool bet(const rules::Move& move);
    Json::Value betReport(int seat, rules::Action action) const;
    void compare(int target, Json::Value report);
    void pay(int seat, int amount);
    int purseAt(int seat) const;
    int opponentOf(int seat) const;

    void changeCard(int seat, const Json::Value& packet, Json::Value report);

    void knockOut(int seat, rules::Standing standing);
    void settle(int seat, std::int64_t payout);
    void payWinner();
    void finish();

    CardTable& table_;
    World& world_;
    OnOver onOver_;
    OnDecided onDecided_;
    Timers timers_;
    rules::Play play_;
    std::vector<rules::Card> deck_;
    std::array<bool, rules::kTableSeats> timedOut_{};
    std::array<bool, rules::kTableSeats> acted_{};
    bool awaiting_ = false;
    bool allCardsOut_ = false;
    bool over_ = false;
    std::int64_t payout_ = 0;  ///< The winner's.
    std::optional<Next> next_;
    /// Reads null once the hand is gone, for an undo that outlives it.
    std::shared_ptr<Hand*> self_ = std::make_shared<Hand*>(this);
};

}  // namespace server::threecard
