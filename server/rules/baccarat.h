#pragma once

#include <array>
#include <functional>

#include "protocol/baccarat.h"
#include "rules/betting.h"
#include "rules/cards.h"

/// Punto banco from a shoe of eight decks.
namespace rules::baccarat {

using protocol::baccarat::Area;
using enum protocol::baccarat::Area;

constexpr int kDecks = 8;
inline constexpr std::array kNames{"庄对", "庄", "和", "闲", "闲对"};
/// What a winning stake earns, in per cent of itself.
inline constexpr std::array kWinnings{1100, 95, 800, 100, 1100};

using Hand = std::vector<Card>;

/// One round's hands, of two or three cards each.
struct Coup {
    Hand player;
    Hand banker;
};

int pointsOf(std::span<const Card> cards);
/// Deals to the player and the banker in turn, and then whatever third cards the rules call for.
Coup deal(const std::function<Card()>& nextCard);
/// kBanker, kTie or kPlayer.
Area winner(const Coup& coup);
/// A tie hands back the stakes on banker and player.
Returns returnsOf(const Coup& coup);
/// Those in which both pairs come as well.
std::vector<Returns> worstOutcomes();

}  // namespace rules::baccarat
