// The prop cards of a hand.

#include "protocol/fields.h"
#include "rooms/threecard/card_table.h"

namespace server::threecard {

namespace field = protocol::field;

namespace {

using protocol::threecard::PropId;

constexpr int kMostChanges = 3;
constexpr int kSafeRounds = 5;

}  // namespace

void Hand::useProp(int seat, const Json::Value& packet) {
    rules::Player& player = play_.players[seat];
    if (!player.isActive() || play_.activeSeats().size() < 2) return;
    // Taken before the first change, so that a transaction that is not kept puts the hand back as
    // it was. No retry is passed: a player's request is not repeated by the hand.
    keepUndoable();
    // Set before the prop is looked at, so even one that is turned down below keeps wasIdle from
    // counting the seat as idle.
    acted_[seat] = true;
    const auto spend = [&](Asset card) {
        world_.wallet.pay(player.uid, card, 1);
        return world_.wallet.balance(player.uid, card);
    };

    Json::Value report = object({{field::kSeatid, seat}, {field::kPropId, intOf(packet, field::kPropId)}});
    switch (intOf(packet, field::kPropId)) {
        case PropId::Change:
            if (!player.seen || player.changes >= kMostChanges) return;
            report[field::kChangeCard] = spend(Asset::ChangeCard);
            // The report goes in by value: the faces that changeCard merges into its copy reach
            // the owner alone, and the one told to the table below stays without them.
            changeCard(seat, packet, report);
            break;
        case PropId::Forbidden:
            report[field::kForbiddenCard] = spend(Asset::ForbiddenCard);
            // Counts on from the later of this round and the protection still running, so cards
            // add up: in round 4 with none running it reaches 9, and a second one at once 14,
            // unless kLastRound comes first.
            player.safeUntil = std::min(std::max(player.safeUntil, play_.round) + kSafeRounds, rules::kLastRound);
            report[field::kIsForbidden] = player.safeUntil;
            break;
        case PropId::Double:
            if (player.winFactor > 1) return;
            report[field::kDoubleCard] = spend(Asset::DoubleCard);
            // payWinner takes this factor into the payout. The check above keeps a second card
            // from being spent on it.
            report[field::kIsDouble] = player.winFactor = 2;
            break;
        default: return;
    }
    table_.tell(Message::PropUsed, report);
}

void Hand::changeCard(int seat, const Json::Value& packet, Json::Value report) {
    rules::Player& player = play_.players[seat];
    const int index = intOf(packet, field::kPos);
    if (index < 0 || index >= std::ssize(player.cards)) throw Refusal("没有这张牌");

    player.cards[index] = deck_.back();
    deck_.pop_back();
    // Counted here, after the swap, for the limit that useProp checks; the card type is likewise
    // that of the new cards.
    merge(report, object({{field::kIsChange, ++player.changes},
                          {field::kHoles, arrayOf(player.cards)},
                          {field::kCardType, play_.cardTypeOf(seat)}}));
    table_.send(player.uid, Message::OwnProp, report);
}

}  // namespace server::threecard
