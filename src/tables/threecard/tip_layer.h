#pragma once

#include "tables/threecard/places.h"

namespace game::threecard {

struct TipLook {
    Places ready;
    float readyScale;
    Places portraits;  ///< Where gains rise, and magic items, boxes and sparks appear.
    Places faces;
    Places cardTypes;
    const char* winTypePictures;  ///< A pattern for the hand's type.
};

/// What a seat has just done.
enum class Hint { Raise, Call, Fold, See, Compare, AllIn };

/// The overlay of short-lived things above the seats and cards.
class TipLayer : public Layer {
public:
    explicit TipLayer(const TipLook& look);

    Vec2 portraitAt(int position) const { return look_.portraits[position]; }
    /// In front of the hands' types, which may still be shown where a box opens.
    static constexpr int kBoxZ = 100001;
    /// Beside the seat, on the table's side, where a found box hides neither the name nor the portrait.
    Vec2 boxAt(int position) const {
        constexpr float kBeside = 120;
        return portraitAt(position) + Vec2{isOnTheRight(position) ? -kBeside : kBeside, 0};
    }

    void showReady(int position) { ready_[position]->setVisible(true); }
    void hideReady(int position) { ready_[position]->setVisible(false); }
    void hideAllReady();
    bool isReady(int position) const { return ready_[position]->isVisible(); }
    int readyCount() const;

    void showHint(int position, Hint hint);
    void showFace(int position, int faceId);
    virtual void showChat(int position, const std::string& text) = 0;
    void showHallAllInAn(bool on);

    void showAddMoney(int amount, int position);
    /// What the flop machine paid the player at that place.
    void showzhongjiangNumber(int position, int amount);
    virtual void showWinPlayerCardType(int cardType, int position, bool won);

protected:
    /// A picture that springs up, and stays as long as the hands are shown.
    void popIn(const std::string& picture, Vec2 at);
    /// Replaces any earlier countdown. The panel goes when it reaches 0; `digitsInset` counts from its right edge.
    Sprite* startCountdown(int seconds, Vec2 at, const char* panel, const char* digits, float digitsInset);
    void stopCountdown();
    /// Lets a chat bubble be read, and removes it.
    static void lingerAndGo(Node& bubble);

    const TipLook look_;

private:
    std::array<Sprite*, kSeats> ready_{};
    Handle<Node> allIn_;
    Handle<Sprite> countdown_;
};

}  // namespace game::threecard
