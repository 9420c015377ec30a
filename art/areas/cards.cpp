// The two decks, and the chip sheet: the chips of the three-card tables and the plain chip that a bet throws at the
// hundred-player, contest and baccarat tables.

#include "kit/kit.h"

namespace art {
namespace {

using rules::Suit;

constexpr Size kCard{84, 112};
constexpr Size kLargeCard{114, 152};
constexpr Size kChip{72, 72};
constexpr long long kSmallestChip = 10;
constexpr long long kLargestChip = 50'000'000;

void deck(Catalog& art, const std::string& folder, Size size) {
    for (const Suit suit : {Suit::Diamonds, Suit::Clubs, Suit::Hearts, Suit::Spades}) {
        art.series(folder + "/card_%02x.png", rules::makeCard(suit, rules::kLowestRank),
                   rules::makeCard(suit, rules::kAce), size, card);
    }
    art.picture(folder + "/card_00.png", size, card(rules::kCardBack));
    art.picture(folder + "/card_back.png", size, card(rules::kCardBack));
}

/// A venue names its own chip values, so there is one for every round figure.
void chips(Album& sheet) {
    for (long long decade = kSmallestChip; decade <= kLargestChip; decade *= 10) {
        for (const int lead : {1, 2, 3, 4, 5, 6, 8}) {
            const long long value = lead * decade;
            if (value <= kLargestChip) sheet.picture(fmt::format("game_chip{}.png", value), kChip, chip(value));
        }
    }
    sheet.picture("Room/sicbo_chips_2.png", {32, 32}, coin().shadowed(2).inset(2));
}

/// The five chips that every betting table offers, kept together for the launch's sheet cache.
void bettingChips(Album& sheet) {
    for (const long long value : {10'000, 100'000, 500'000, 1'000'000, 5'000'000}) {
        sheet.picture(fmt::format("newchip_{}.png", value), kChip, chip(value));
    }
}

const Area kArea("cards", [](Catalog& art) {
    deck(art, "Room/card", kCard);
    deck(art, "Room/baccaratcard", kLargeCard);
    art.picture("Room/card_back.png", kCard, card(rules::kCardBack));
    chips(art.sheet("Room/chip"));
    bettingChips(art.sheet("newRes/chip/newchip"));
});

}  // namespace
}  // namespace art
