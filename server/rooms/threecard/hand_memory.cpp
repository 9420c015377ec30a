// What a hand puts back when what changed it is not stored, as on a full disk: its cards, its pot and its turn.

#include "rooms/threecard/card_table.h"

namespace server::threecard {

struct Hand::Memory {
    rules::Play play;
    std::vector<rules::Card> deck;
    std::array<bool, rules::kTableSeats> timedOut;
    std::array<bool, rules::kTableSeats> acted;
    bool awaiting;
    bool allCardsOut;
    std::int64_t payout;
    std::optional<Next> next;
    std::map<int, int> chips;  ///< Of the match, if one is played.
};

Hand::Memory Hand::memory() const {
    return {.play = play_,
            .deck = deck_,
            .timedOut = timedOut_,
            .acted = acted_,
            .awaiting = awaiting_,
            .allCardsOut = allCardsOut_,
            .payout = payout_,
            .next = next_,
            .chips = table_.match ? table_.match->chips : std::map<int, int>()};
}

void Hand::restore(const Memory& memory) {
    play_ = memory.play;
    deck_ = memory.deck;
    timedOut_ = memory.timedOut;
    acted_ = memory.acted;
    awaiting_ = memory.awaiting;
    allCardsOut_ = memory.allCardsOut;
    payout_ = memory.payout;
    next_ = memory.next;
    if (table_.match) table_.match->chips = memory.chips;
    arm();
}

// The undo may run after the handler has replaced or closed the hand, which it then leaves alone; and a hand that has
// ended has been handed to its table, which goes on from there.
void Hand::keepUndoable(Clock::Task retry) {
    world_.database.onRollback([self = self_, memory = memory(), retry = std::move(retry)] {
        Hand* hand = *self;
        if (hand == nullptr || hand->over_) return;
        hand->restore(memory);
        if (retry) hand->schedule(kRetrySeconds, retry);
    });
}

void Hand::schedule(double seconds, Clock::Task task) {
    next_ = Next{world_.clock.now() + seconds, std::move(task)};
    arm();
}

void Hand::arm() {
    timers_.cancel();
    if (!next_) return;
    timers_.after(next_->due - world_.clock.now(), [this] {
        const Clock::Task task = std::exchange(next_, std::nullopt)->task;
        keepUndoable(task);
        task();
    });
}

}  // namespace server::threecard
