/*
 * Deals baccarat coups for a betting table from a shoe that lasts over many rounds. draw takes
 * cards from the back of shoe_, turns the coup into returns and a packet with both hands, and
 * refills the shoe when it runs low. The number of cards left is told when the next round is
 * prepared.
 */
#include "rooms/baccarat_room.h"

#include "protocol/fields.h"
#include "rules/baccarat.h"
#include "world.h"

namespace server {

namespace field = protocol::field;

namespace {

namespace rule = rules::baccarat;

constexpr std::size_t kCutCard = 14;
constexpr double kDealSeconds = 14.8;
constexpr double kLongDealSeconds = 17;  ///< With a third card for the player.
constexpr double kResultDelay = 4;

void describeHand(Json::Value& packet, const std::string& side, const rule::Hand& hand) {
    packet[side + "_cards"] = arrayOf(hand);
    // The points of the first two cards are sent beside those of the full hand; the two differ
    // only if a third card was drawn.
    packet[side + "_prepoint"] = rule::pointsOf(std::span(hand).first(2));
    packet[side + "_point"] = rule::pointsOf(hand);
}

}  // namespace

BaccaratRoom::BaccaratRoom(World& world, int type)
    : BettingTable(world, type,
                   {.appeal = {2.5, 10, 3, 10, 2.5},
                    .outcomes = rule::worstOutcomes(),
                    .prepareSeconds = 3,
                    .bettingSeconds = 20,
                    .restSeconds = 15},
                   kResultDelay) {}

void BaccaratRoom::fillShoe() {
    shoe_.clear();
    for (int suit = 0; suit < 4; ++suit) {
        for (int rank = rules::kLowestRank; rank <= rules::kAce; ++rank) {
            // Adds kDecks equal copies of the card at once, so the shoe is in order until the
            // shuffle below.
            shoe_.insert(shoe_.end(), rule::kDecks, rules::makeCard(static_cast<rules::Suit>(suit), rank));
        }
    }
    world_.random.shuffle(shoe_);
}

CrowdTable::Draw BaccaratRoom::draw() {
    // The shoe starts empty, and the refill further down keeps it stocked from then on, so this
    // serves the first coup.
    if (shoe_.empty()) fillShoe();
    const rule::Coup coup = rule::deal([this] {
        const rules::Card card = shoe_.back();
        shoe_.pop_back();
        return card;
    });
    // Checked after the coup, never during it. With 15 cards left the shoe goes on, which covers
    // the six cards that a coup takes at most; with 14 it is replaced.
    if (shoe_.size() <= kCutCard) fillShoe();

    Draw drawn{.returns = rule::returnsOf(coup), .seconds = coup.player.size() > 2 ? kLongDealSeconds : kDealSeconds};
    drawn.historyEntry = winnersOf(drawn.returns);
    describeHand(drawn.shown, "punto", coup.player);
    describeHand(drawn.shown, "banker", coup.banker);
    return drawn;
}

void BaccaratRoom::extend(Message message, Json::Value& body) {
    if (message == Message::Preparation) body[field::kCardsAmount] = static_cast<int>(shoe_.size());
}

}  // namespace server
