#pragma once

#include "tables/threecard/places.h"

namespace game::threecard {

/// The first card of a place, and the distance to the next.
struct CardRow {
    Vec2 first;
    float spacing;

    Vec2 at(int index) const { return first + Vec2{spacing * static_cast<float>(index), 0}; }
};

struct CardLook {
    int cardsPerHand = 3;
    std::array<CardRow, kSeats> rows;
    Places flags;
    Vec2 ownTypeAt;
    float compareLift = 0;  ///< Of all that a compare shows.
};

enum class Flag { None, Looked, Lost, Folded };

/// One side of a compare.
struct Duellist {
    int position;
    PlayerModel player;
};

/// The cards of the five places: the deal, the player's own look, the flags, the compare and the showdown.
class CardLayer : public Layer {
public:
    explicit CardLayer(const CardLook& look);

    /// Ends whatever is in motion, and clears the table of cards, flags and hand types.
    virtual void reset();
    /// For a player who has left.
    virtual void clearPlace(int position);

    // --- The deal

    /// Brings the deck in. `onDealt` runs when the last of the cards that follow has landed.
    void beginFaPai(Callback<> onDealt);
    /// An own card with a value turns face up as it lands.
    void showCard(int position, int index, float delay, int value);
    bool isDealing() const { return cardsInFlight_ > 0; }
    /// Shows a hand's backs where they lie.
    void showCard(int position);

    // --- Faces and marks

    void showHoleCard(int index, int value);
    void showCardTypeTips(int type);
    void hideAllCardtypeTips();
    void showFlag(int position, Flag flag);
    void hideFlag(int position);
    void hideAllFlag();
    /// Lays these faces over the place's cards for a while. Zeros after the third are left out.
    void showWinCard(int position, const std::array<int, 5>& holes);

    /// Takes five seconds, during which any other compare is ignored (card_compare.cpp).
    void compareCard(const Duellist& challenger, const Duellist& target, int loserPosition);

protected:
    /// A compare has taken the own cards away, or brought them back.
    virtual void showOwnType(bool shown);
    void onExit() override { stopLightningSound(); }

private:
    static constexpr int kRestingZ = -1;

    void putBack(int position);
    /// Keeps what the flag says, for after a compare.
    void hideFlagTmp(int position);
    void turnOver(int index, int value, float halfSeconds);
    void showHolesCard(bool faceUp);
    void landCard();
    void endFaPai();

    void sendToCompare(int position, float firstX);
    void showBGPlayerInfo(const PlayerModel& challenger, const PlayerModel& target);
    void showLightning();
    void showFire(int loserPosition, float x);
    void showLost(int loserPosition, float x);
    void showFlagInfo(std::array<int, 2> positions, int loserPosition);
    void stopLightningSound();
    void endCompare();

    CardLook look_;
    Sprite* deck_;
    std::array<std::vector<Sprite*>, kSeats> cards_;
    std::array<Sprite*, kSeats> flagSprites_{};
    std::array<Flag, kSeats> flags_{};
    std::array<int, 5> ownCards_{};  ///< 0 while unseen.
    Handle<Node> ownType_;
    int cardsInFlight_ = 0;
    Callback<> onDealt_;

    /// What a running compare draws behind its cards and before them. Its timers are the first one's.
    Handle<Node> compareGround_;
    Handle<Node> compareFront_;
    int lightningSound_ = 0;
};

}  // namespace game::threecard
