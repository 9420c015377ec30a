/*
 * Plays out a coup by the drawing rules of punto banco and turns it into returns for each area, in
 * per cent. deal draws through a callback and knows no shoe; it asks for four to six cards. The
 * same points decide who draws and who wins, while pairs are judged apart from them.
 */
#include "rules/baccarat.h"

namespace rules::baccarat {
namespace {

constexpr int kNatural = 8;
constexpr int kDrawsUpTo = 5;

int valueOf(Card card) {
    const int rank = rankOf(card);
    return rank == kAce ? 1 : rank >= 10 ? 0 : rank;
}

// Takes the point value of the player's third card, not its rank: a banker on 4 draws against a 7
// and stands against a king, which counts 0. Below 3 the banker draws whatever came, and on 7
// stands; 8 and 9 have ended the coup before.
bool bankerAnswers(int points, int playersThird) {
    switch (points) {
        case 3: return playersThird != 8;
        case 4: return playersThird >= 2 && playersThird <= 7;
        case 5: return playersThird >= 4 && playersThird <= 7;
        case 6: return playersThird == 6 || playersThird == 7;
        default: return points < 3;
    }
}

bool isPair(const Hand& hand) {
    // By rank and not by value: a king and a queen both count 0 but are no pair. A third card
    // plays no part.
    return rankOf(hand[0]) == rankOf(hand[1]);
}

Returns returnsOf(Area winner, bool bankerPair, bool playerPair) {
    Returns returns(kWinnings.size(), kLost);
    const auto pay = [&](Area area) { returns[area] = kReturned + kWinnings[area]; };
    if (winner == kTie) returns[kBanker] = returns[kPlayer] = kReturned;
    // A stake of 100 on the banker comes back as 195.
    pay(winner);
    if (bankerPair) pay(kBankerPair);
    if (playerPair) pay(kPlayerPair);
    return returns;
}

}  // namespace

int pointsOf(std::span<const Card> cards) {
    int sum = 0;
    for (const Card card : cards) sum += valueOf(card);
    return sum % 10;
}

Coup deal(const std::function<Card()>& nextCard) {
    Coup coup;
    for (Hand* hand : {&coup.player, &coup.banker, &coup.player, &coup.banker}) hand->push_back(nextCard());

    const int player = pointsOf(coup.player);
    const int banker = pointsOf(coup.banker);
    if (player >= kNatural || banker >= kNatural) return coup;

    const bool playerDraws = player <= kDrawsUpTo;
    if (playerDraws) coup.player.push_back(nextCard());
    // If the player stood, there is no third card to answer, and the banker draws by the player's
    // own limit.
    if (playerDraws ? bankerAnswers(banker, valueOf(coup.player.back())) : banker <= kDrawsUpTo) {
        coup.banker.push_back(nextCard());
    }
    return coup;
}

Area winner(const Coup& coup) {
    const int lead = pointsOf(coup.banker) - pointsOf(coup.player);
    return lead == 0 ? kTie : lead > 0 ? kBanker : kPlayer;
}

Returns returnsOf(const Coup& coup) {
    return returnsOf(winner(coup), isPair(coup.banker), isPair(coup.player));
}

std::vector<Returns> worstOutcomes() {
    // A pair adds to what is paid and takes nothing away, so these three cover the worst of every
    // coup.
    return {returnsOf(kBanker, true, true), returnsOf(kTie, true, true), returnsOf(kPlayer, true, true)};
}

}  // namespace rules::baccarat
