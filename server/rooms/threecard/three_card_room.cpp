/*
 * Routes what players send in the three-card rooms. Moves and props go to the hand at the sender's
 * table through onHand, which drops them unless the sender is playing in it; resync, leave and
 * flop are answered by the room itself. The flop is a game against the house, dealt from a deck of
 * its own and settled within one call, so it leaves the hand at the table alone.
 */
#include "protocol/fields.h"
#include "rooms/stake.h"
#include "rooms/threecard/card_table.h"

namespace server::threecard {

namespace field = protocol::field;

ThreeCardRoom::ThreeCardRoom(World& world, int type, int ownFlopReport)
    : Table(world, type, protocol::kThreeCardSocial) {
    onHand(Request::Move, &Hand::request);
    onHand(Request::UseProp, &Hand::useProp);
    on(Request::Resync, [this](int uid, const Json::Value&) { sendSnapshot(uid); });
    on(Request::Leave, [this](int uid, const Json::Value&) {
        dismiss(uid);
        onQuit(uid);
    });
    on(Request::Flop, [this, ownFlopReport](int uid, const Json::Value& packet) {
        // What is no stake is none of the machine's stakes either.
        playFlop(uid, stakeIn(packet, field::kFlopBet).value_or(0), ownFlopReport);
    });
}

HandTerms ThreeCardRoom::venueTerms() const {
    return {.stake = intOf(venue(), "base_money"), .chips = chips()};
}

void ThreeCardRoom::onHand(Request request, void (Hand::*handler)(int seat, const Json::Value&)) {
    // Table and seat are looked up for each request and not captured, since the handler is
    // registered once for the whole room, before anybody sits down.
    on(request, [this, handler](int uid, const Json::Value& packet) {
        const CardTable* table = tableOf(uid);
        if (table && table->isPlaying(uid)) (table->hand()->*handler)(table->seatOf(uid), packet);
    });
}

bool ThreeCardRoom::detains(int uid) const {
    const CardTable* table = tableOf(uid);
    return table && table->isPlaying(uid);
}

void ThreeCardRoom::announce(int uid, CommandId command, const Json::Value& body) {
    if (const CardTable* table = tableOf(uid)) table->tell(command, body);
}

void ThreeCardRoom::playFlop(int uid, int stake, int ownReport) {
    const CardTable* table = tableOf(uid);
    if (!table) return;
    // Told as a bad stake at the table is, before anything is booked.
    const bool isOwnStake = std::ranges::count(intsOf(world_.data, "flop_stakes"), stake) > 0;
    if (!isOwnStake || world_.wallet.gold(uid) < stake) return send(uid, Message::MoveRefused, {});

    std::vector<rules::Card> deck = rules::fullDeck();
    world_.random.shuffle(deck);
    const rules::ThreeCards cards{deck[0], deck[1], deck[2]};
    const rules::HandType type = rules::typeOf(cards);
    // The stake is taken in full below, so the prize includes it: at odds of 3, a stake of 100
    // pays 300 and gains 200. Odds of 0 lose it.
    const int prize = stake * rules::flopOdds(type);
    world_.wallet.pay(uid, Asset::Gold, stake);
    world_.wallet.credit(uid, Asset::Gold, prize);

    // Made after the wallet has been settled, so that nothing in the record dates from before the
    // flop.
    Json::Value report = recordOf(uid);
    merge(report, object({{field::kFlopCards, arrayOf(cards)},
                          {field::kFlopType, static_cast<int>(type)},
                          {"flop_ratio", rules::flopOdds(type)},
                          {field::kFlopState, prize > 0 ? 1 : 0},
                          {field::kFlopMoney, prize}}));
    send(uid, ownReport, report);
    // The table hears the same report under the next command id. The constructor gets just the
    // player's own id, so the two must stay adjacent.
    table->tell(ownReport + 1, report, uid);
}

}  // namespace server::threecard
