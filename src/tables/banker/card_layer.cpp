/*
 * Keeps one fixed set of 27 card sprites, nine hands of three, and animates them instead of
 * creating cards for each round. A deal gives every card its own delay and counts the cards still
 * in flight; the last to land sends the deck away and runs the caller's callback. Cards are turned
 * later, one by one, and resetCard brings all of them back to the state that the next deal
 * expects.
 */
#include "tables/banker/card_layer.h"

#include "core/checked.h"
#include "core/sound.h"
#include "tables/banker/banker_rules.h"

namespace game::banker {
namespace {

struct HandSpot {
    Vec2 first;
    float spacing;
    float skew;
};

// Indexed by hand: 0 is the banker's, 1 to 4 lie under the areas, 5 to 8 are the pay-all hands.
// The order is by id, not by place: hand 3 lies furthest left of the four, at x 254.
constexpr std::array<HandSpot, 9> kSpots{{{{800, 610}, 45, 3},
                                          {{712, 229}, 40, -1},
                                          {{939, 229}, 40, -3},
                                          {{254, 229}, 40, 3},
                                          {{481, 229}, 40, 1},
                                          {{237, 240}, 20, 3},
                                          {{337, 240}, 20, 3},
                                          {{437, 240}, 20, 3},
                                          {{537, 240}, 20, 3}}};
/// Of the last three hands, as the banker sees them.
constexpr Vec2 kBankerLift{0, 30};
constexpr Vec2 kDeckAtRest{1070, 960};
constexpr Vec2 kDealingPoint{1070, 700};

constexpr float kScale = 0.8f;
constexpr float kDealStep = 0.17f;
constexpr const char* kBack = "Room/card/card_00.png";
/// The banker's, when the player comes to a table whose cards have been dealt.
constexpr const char* kSnapshotBack = "Room/card/card_back.png";

// The third card of the banker's hand, index 2, lies at x 800 + 2 * 45 = 890.
Vec2 placeOf(int hand, int index) {
    return kSpots[hand].first + Vec2{kSpots[hand].spacing * static_cast<float>(index), 0};
}

}  // namespace

RoomMillion2CardLayer::RoomMillion2CardLayer() : deck_(add<Sprite>({.at = kDeckAtRest}, "Room/card_back.png")) {
    for (int hand = 0; hand < kAllHands; ++hand) {
        for (Sprite*& card : hands_[hand]) {
            // The pay-all hands lie under those that are shown.
            card = add<Sprite>({.z = hand < kHands ? 2 : 1}, kBack);
            card->setSkew({kSpots[hand].skew, 0});
        }
    }
    resetCard();
}

// Stopping the actions also drops the landing calls of a deal under way, so its callback no longer
// runs. Picture, scale, opacity and place are all set again because an action may have been
// stopped halfway.
void RoomMillion2CardLayer::resetCard() {
    for (int hand = 0; hand < kAllHands; ++hand) {
        for (int index = 0; Sprite * card : hands_[hand]) {
            card->stopActions();
            card->setPicture(kBack);
            card->setScale(kScale);
            card->setOpacity(255);
            card->setPosition(placeOf(hand, index++));
        }
    }
    hideAllCard();
    endFaPai();
}

void RoomMillion2CardLayer::hideAllCard() {
    for (int hand = 0; hand < kAllHands; ++hand) hideCard(hand);
}

void RoomMillion2CardLayer::hideCard(int hand) {
    if (const auto* cards = lookup(hands_, hand)) {
        for (Sprite* card : *cards) card->setVisible(false);
    }
}

// The banker's cards keep this other back until they are turned or resetCard restores the usual
// one.
void RoomMillion2CardLayer::showBacks() {
    for (Sprite* card : hands_[kBankerSeat]) card->setPicture(kSnapshotBack);
    for (int hand = 0; hand < kHands; ++hand) {
        for (Sprite* card : hands_[hand]) card->setVisible(true);
    }
}

// Deals one card to each hand in turn. The first leaves after 0.33 + 0.17 = 0.5 s, just when the
// deck arrives, and the fifteenth after 2.88 s. The twelve pay-all cards follow, 0.1 s apart, or
// 0.17 s for the banker.
void RoomMillion2CardLayer::beginFaPai(bool payAll, bool asBanker, Callback<> onDealt) {
    onDealt_ = std::move(onDealt);
    deck_->stopActions();
    deck_->run(act::moveTo(0.5f, kDealingPoint));

    float delay = 0.33f;
    for (int index = 0; index < kCards; ++index) {
        for (int turn = 0; turn < kHands; ++turn) {
            // The banker's hand comes first; then the areas follow from left to right, or by their
            // ids when the player is the banker.
            const int hand = turn == 0 || asBanker ? turn : kColumns[turn - 1];
            showCard(hand, index, placeOf(hand, index), delay += kDealStep);
        }
    }
    if (!payAll) return;
    for (int hand = kHands; hand < kAllHands; ++hand) {
        // Only hands 6 to 8 are raised; the first pay-all hand, 5, keeps its place.
        const Vec2 lift = asBanker && hand > kHands ? kBankerLift : Vec2{};
        for (int index = 0; index < kCards; ++index) {
            showCard(hand, index, placeOf(hand, index) + lift, delay += asBanker ? kDealStep : 0.1f);
        }
    }
}

// The count goes up as each card is scheduled, so it stands at the full 15 or 27 before any card
// lands. The deal ends by this count and not by a timer. The deck is sent back and the count
// cleared before the callback runs.
void RoomMillion2CardLayer::showCard(int hand, int index, Vec2 place, float delay) {
    const auto land = [this] {
        if (--inFlight_ > 0) return;
        endFaPai();
        onDealt_();
    };
    ++inFlight_;
    Sprite* card = hands_[hand][index];
    card->setPosition(kDealingPoint);
    card->run(act::sequence(act::delay(delay), act::call([] { sound().playGameEffect(GameEffectId::Deal); }),
                            act::show(), act::fadeIn(0.1f), act::moveTo(0.2f, place), act::call(land)));
}

void RoomMillion2CardLayer::endFaPai() {
    inFlight_ = 0;
    deck_->stopActions();
    deck_->run(act::moveTo(0.5f, kDeckAtRest));
}

// The card's value is written as two hex digits, so 26 asks for card_1a.png. If there is no such
// picture, hand or index, nothing changes, not even the card's visibility.
void RoomMillion2CardLayer::showHoleCard(int hand, int index, int card) {
    auto* cards = lookup(hands_, hand);
    Sprite** sprite = cards ? lookup(*cards, index) : nullptr;
    const std::string face = fmt::format("Room/card/card_{:02x}.png", card);
    if (!sprite || !pictures::exists(face)) return;

    const auto lift = [](float seconds, float height, float scale) {
        return act::easeInOut(act::parallel(act::moveBy(seconds, {0, height}), act::scaleTo(seconds, scale)), 2);
    };
    Sprite* turned = *sprite;
    turned->setVisible(true);
    // The card narrows to 0.2 of its width, changes its picture there, where the swap is hardly
    // seen, and widens again. The moves are relative, 10 up and 10 down, so the turn must run to
    // its end for the card to rest in its old place.
    turned->run(act::sequence(
        act::delay(0.2f * static_cast<float>(index)), lift(0.1f, 10, 1.1f), act::scaleTo(0.17f, 0.2f, kScale),
        act::call([turned, face] { turned->setPicture(face); }), act::scaleTo(0.17f, kScale), lift(0.2f, -10, kScale)));
}

}  // namespace game::banker
