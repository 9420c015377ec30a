// The prop cards of a hand.

#include "rooms/threecard/card_table.h"

namespace server::threecard {
namespace {

using protocol::threecard::PropId;

constexpr int kMostChanges = 3;
constexpr int kSafeRounds = 5;

}  // namespace

void Hand::useProp(int seat, const Json::Value& packet) {
    rules::Player& player = play_.players[seat];
    if (!player.isActive() || play_.activeSeats().size() < 2) return;
    const auto spend = [&](Asset card) {
        world_.wallet.pay(player.uid, card, 1);
        return world_.wallet.balance(player.uid, card);
    };

    Json::Value report = object({{"seatid", seat}, {"prop_id", intOf(packet, "prop_id")}});
    switch (intOf(packet, "prop_id")) {
        case PropId::Change:
            if (!player.seen || player.changes >= kMostChanges) return;
            report["change_card"] = spend(Asset::ChangeCard);
            changeCard(seat, packet, report);
            break;
        case PropId::Forbidden:
            report["forbidden_card"] = spend(Asset::ForbiddenCard);
            player.safeUntil = std::min(std::max(player.safeUntil, play_.round) + kSafeRounds, rules::kLastRound);
            report["is_forbidden"] = player.safeUntil;
            break;
        case PropId::Double:
            if (player.winFactor > 1) return;
            report["double_card"] = spend(Asset::DoubleCard);
            report["is_double"] = player.winFactor = 2;
            break;
        default: return;
    }
    table_.tell(Message::PropUsed, report);
}

void Hand::changeCard(int seat, const Json::Value& packet, Json::Value report) {
    rules::Player& player = play_.players[seat];
    const int index = intOf(packet, "pos");
    if (index < 0 || index >= std::ssize(player.cards)) throw Refusal("没有这张牌");

    player.cards[index] = deck_.back();
    deck_.pop_back();
    merge(report, object({{"is_change", ++player.changes},
                          {"holes", arrayOf(player.cards)},
                          {"card_type", play_.cardTypeOf(seat)}}));
    table_.send(player.uid, Message::OwnProp, report);
}

}  // namespace server::threecard
