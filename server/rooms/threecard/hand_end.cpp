// How players leave a hand, and what they take with them.

#include <charconv>

#include "protocol/fields.h"
#include "rooms/threecard/card_table.h"

namespace server::threecard {

namespace field = protocol::field;

using namespace rules;

namespace {

/// An account's best hand is kept as six hexadecimal digits.
void rememberIfBest(Account& account, const ThreeCards& hand) {
    const std::string& text = account.bestCards;
    int best = 0;
    std::from_chars(text.data(), text.data() + text.size(), best, 16);
    if (best != 0 && strengthOf(hand) <= strengthOf({best >> 16, best >> 8 & 0xFF, best & 0xFF})) return;
    account.bestCards = fmt::format("{:02x}{:02x}{:02x}", hand[0], hand[1], hand[2]);
}

}  // namespace

void Hand::knockOut(int seat, Standing standing) {
    play_.players[seat].standing = standing;
    settle(seat, 0);
    // The last one in has won. Paid at once, before anything of it is shown, so that a restart cannot undo it.
    if (play_.activeSeats().size() == 1) payWinner();
}

void Hand::settle(int seat, std::int64_t payout) {
    const Player& player = play_.players[seat];
    if (auto& match = table_.match) {
        // A match's chips are no gold: its hands count as played, and none as won.
        int& chips = match->chips[player.uid];
        chips = static_cast<int>(std::min<std::int64_t>(chips + payout, Wallet::kMostBalance));
        return world_.accounts.recordRound({player.uid, table_.roomType(), 0, play_.cardTypeOf(seat)});
    }
    world_.wallet.settle(player.uid, table_.roomType(), payout);
    world_.accounts.recordRound({player.uid, table_.roomType(), payout - player.bet, play_.cardTypeOf(seat)});
    if (play_.fiveCards) return;
    world_.accounts.update(player.uid, [&](Account& account) { rememberIfBest(account, player.three()); });
}

void Hand::payWinner() {
    const int winner = play_.activeSeats().front();
    const Player& best = play_.players[winner];
    const int factor = best.winFactor * (table_.terms().multipliesGains ? contestFactor(typeOf(best.three())) : 1);
    payout_ = payoutOf(play_.pot, best.bet, factor);
    settle(winner, payout_);
    if (onDecided_) onDecided_(winner);
}

void Hand::finish() {
    // An end that is not stored, as a reward on a full disk, has not happened: the hand's undo lets it end again.
    world_.database.onRollback([self = self_] {
        if (Hand* hand = *self) hand->over_ = false;
    });
    over_ = true;
    const int winner = play_.activeSeats().front();
    const std::int64_t payout = payout_;

    Json::Value report =
        object({{field::kWinSeatid, winner}, {field::kTotalBet, Json::Int64{payout}}, {field::kChampionSeatid, -1}});
    for (int seat = 0; seat < kTableSeats; ++seat) {
        const Player& player = play_.players[seat];
        if (player.uid == 0 || player.uid != table_.at(seat)) continue;
        Json::Value result = table_.recordOf(player.uid);
        merge(result, object({{field::kWin, seat == winner ? 1 : 0},
                              {field::kBet, player.bet},
                              {field::kHoles, arrayOf(player.cards)},
                              {field::kCardType, play_.cardTypeOf(seat)},
                              {field::kPiggyMoney, table_.piggyMoneyOf(player.uid)}}));
        if (table_.match) result[field::kMatchStake] = table_.purseOf(player.uid);
        report[field::kPlayers].append(result);
    }
    onOver_(winner, report);
}

}  // namespace server::threecard
