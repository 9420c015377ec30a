#pragma once

#include "protocol/banker.h"
#include "rules/betting.h"
#include "rules/three_card.h"

/// The hundred-player table: each of four areas has a three-card hand, which plays against the banker's.
namespace rules::hundred {

using protocol::banker::kAreas;

/// By HandType, best first: its name, and how many times the stake the loser pays a hand of that kind.
inline constexpr std::array kTypeNames{"豹子", "顺金", "金花", "顺子", "对子", "单张"};
inline constexpr std::array kMultiples{5, 4, 3, 2, 1, 1};

/// The per cent of the jackpot that three aces, any other triple and a straight flush take.
inline constexpr std::array kJackpotShares{50, 20, 10};
/// The per cent of a round's stakes that the house adds to the jackpot.
constexpr int kJackpotFeed = 1;

struct Verdict {
    bool areaWins;
    int multiple;

    /// What the area hands back, as in Returns.
    int share() const { return winsAt(areaWins ? multiple : -multiple); }
    bool operator==(const Verdict&) const = default;
};

/// The banker wins a tie. In a pay-all round the bank pays its multiples but takes no more than the stake.
Verdict compare(const ThreeCards& area, const ThreeCards& banker, bool payAll);
/// In per cent; 0 for most hands.
int jackpotShare(const ThreeCards& hand);

}  // namespace rules::hundred
