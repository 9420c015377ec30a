/*
 * Keeps one set of card sprites per place for the life of the layer, hiding and reusing them; only
 * the showdown faces and the hand type picture are made when needed. A deal starts with
 * beginFaPai, then one showCard per card raises cardsInFlight_, and the landing that brings it to
 * zero sends the deck home and runs the callback. The player's own values stay in ownCards_, so
 * the hand can be turned down and up again without asking for them anew.
 */
#include "tables/threecard/card_layer.h"

#include "core/model.h"
#include "core/sound.h"

namespace game::threecard {
namespace {

constexpr const char* kBack = "Room/card/card_back.png";
constexpr Vec2 kDeckHome{640, 960};
constexpr Vec2 kDealPoint{640, 670};
constexpr int kDeckZ = -100;
constexpr int kFlagZ = 3;

constexpr float kTurnUpSeconds = 0.17f;
constexpr float kTurnDownSeconds = 0.3f;
constexpr float kShowdownSeconds = 3.5f;
constexpr int kShowdownTag = 1;

// Indexed by the Flag value, so the order must follow the enum: Looked is 1, Lost 2, Folded 3.
constexpr std::array kFlagPictures{"", "room-tip-see.png", "room-tip-lose.png", "room-tip-fold.png"};

}  // namespace

CardLayer::CardLayer(const CardLook& look)
    : look_(look), deck_(add<Sprite>({.at = kDeckHome, .z = kDeckZ}, "Room/card_back.png")) {
    for (int position = 0; position < kSeats; ++position) {
        for (int index = 0; index < look.cardsPerHand; ++index) cards_[position].push_back(add<Sprite>({}));
        putBack(position);
        flagSprites_[position] = add<Sprite>({.at = look.flags[position], .z = kFlagZ});
    }
}

void CardLayer::reset() {
    endCompare();
    // putBack stops the flying cards, so their landings never come; the count has to be zeroed
    // here or isDealing() would stay true. The deal's callback is not run.
    endFaPai();
    for (int position = 0; position < kSeats; ++position) putBack(position);
    while (Node* face = child(kShowdownTag)) face->remove();
    ownCards_ = {};
    hideAllFlag();
    hideAllCardtypeTips();
}

void CardLayer::putBack(int position) {
    for (int index = 0; Sprite * card : cards_[position]) {
        // Comes first, since a deal or turn still running would go on moving the card after it was
        // put back.
        card->stopActions();
        card->setPicture(kBack);
        card->setPosition(look_.rows[position].at(index++));
        card->setScale(1);
        card->setOpacity(255);
        card->setZ(kRestingZ);
        card->setVisible(false);
    }
}

// Leaves running actions alone: a card stopped in flight would never reach landCard, and the deal
// would not end.
void CardLayer::clearPlace(int position) {
    for (Sprite* card : cards_[position]) card->setVisible(false);
    hideFlag(position);
}

void CardLayer::beginFaPai(Callback<> onDealt) {
    onDealt_ = std::move(onDealt);
    deck_->stopActions();
    deck_->run(act::moveTo(0.5f, kDealPoint));
}

void CardLayer::showCard(int position, int index, float delay, int value) {
    // Left before the count is raised, so a card the table has no room for cannot hold up the end
    // of the deal.
    if (index >= look_.cardsPerHand) return;
    Sprite* card = cards_[position][index];
    ++cardsInFlight_;
    card->setPicture(kBack);
    card->setPosition(kDealPoint);
    card->setOpacity(0);
    card->setVisible(true);
    card->run(act::sequence(act::delay(delay), act::call([] { sound().playGameEffect(GameEffectId::Deal); }),
                            act::fadeIn(0.1f), act::moveTo(0.2f, look_.rows[position].at(index)), act::call([=, this] {
                                if (position == kOwnPosition && value != 0) showHoleCard(index, value);
                                landCard();
                            })));
}

void CardLayer::landCard() {
    if (--cardsInFlight_ > 0) return;
    // Zeroes the count before the callback, which therefore already finds isDealing() false.
    endFaPai();
    onDealt_();
}

void CardLayer::endFaPai() {
    cardsInFlight_ = 0;
    deck_->stopActions();
    deck_->run(act::moveTo(0.5f, kDeckHome));
}

void CardLayer::showCard(int position) {
    for (Sprite* card : cards_[position]) card->setVisible(true);
}

void CardLayer::showHoleCard(int index, int value) {
    if (index >= look_.cardsPerHand) return;
    ownCards_[index] = value;
    turnOver(index, value, kTurnUpSeconds);
}

void CardLayer::showHolesCard(bool faceUp) {
    for (int index = 0; index < look_.cardsPerHand; ++index) {
        if (ownCards_[index] == 0) continue;
        faceUp ? turnOver(index, ownCards_[index], kTurnUpSeconds) : turnOver(index, 0, kTurnDownSeconds);
    }
}

// Narrows the card to a fifth of its width, changes the picture there and widens it again. The
// whole turn takes twice halfSeconds, 0.34 s for turning up. A value of 0 gives the back.
void CardLayer::turnOver(int index, int value, float halfSeconds) {
    Sprite* card = cards_[kOwnPosition][index];
    card->run(act::sequence(act::scaleTo(halfSeconds, 0.2f, 1),
                            act::call([=] { card->setPicture(value != 0 ? cardPicture(value) : kBack); }),
                            act::scaleTo(halfSeconds, 1)));
}

void CardLayer::showCardTypeTips(int type) {
    hideAllCardtypeTips();
    ownType_ = add<Sprite>({.at = look_.ownTypeAt}, fmt::format("card_type_pt{}.png", type));
}

void CardLayer::hideAllCardtypeTips() {
    if (ownType_) ownType_->remove();
}

void CardLayer::showOwnType(bool shown) {
    if (ownType_) ownType_->setVisible(shown);
}

void CardLayer::showFlag(int position, Flag flag) {
    hideFlag(position);
    if (flag == Flag::None) return;
    flags_[position] = flag;
    // A player who has looked sees the cards themselves.
    const bool ownLook = flag == Flag::Looked && position == kOwnPosition && model().mySeat != -1;
    flagSprites_[position]->setPicture(ownLook ? "" : kFlagPictures[static_cast<int>(flag)]);
}

void CardLayer::hideFlag(int position) {
    hideFlagTmp(position);
    flags_[position] = Flag::None;
}

void CardLayer::hideFlagTmp(int position) {
    flagSprites_[position]->setPicture("");
}

void CardLayer::hideAllFlag() {
    for (int position = 0; position < kSeats; ++position) hideFlag(position);
}

void CardLayer::showWinCard(int position, const std::array<int, 5>& holes) {
    // The first three are laid even if zero; after them the loop stops at the first zero. The tag
    // lets reset() remove faces whose time is not yet up.
    for (int index = 0; index < look_.cardsPerHand && (index < 3 || holes[index] != 0); ++index) {
        add<Sprite>({.at = look_.rows[position].at(index), .tag = kShowdownTag}, cardPicture(holes[index]))
            ->run(act::sequence(act::delay(kShowdownSeconds), act::removeSelf()));
    }
}

}  // namespace game::threecard
