#pragma once

#include <array>
#include <random>

#include "core/prelude.h"

namespace game {

/// The jigsaw that proves a person is playing: two gaps in a picture, four loose pieces, and no way round it.
class ValifyLayer : public Layer {
public:
    static constexpr int kSide = 3;
    static constexpr int kCells = kSide * kSide;

    /// A loose piece, tagged with the index of the cell that it was cut from.
    class Piece : public Sprite {
    public:
        using Sprite::Sprite;
    };

    struct Gap {
        int index = 0;
        Sprite* cell = nullptr;
        Handle<Piece> filling;
    };

    static Own<ValifyLayer> create() { return make<ValifyLayer>(); }
    ValifyLayer();

    void setSelector(Callback<> onSolved) { onSolved_ = std::move(onSolved); }

    const std::array<Gap, 2>& gaps() const { return gaps_; }
    const std::vector<Piece*>& choices() const { return choices_; }

private:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

    void resetAll();
    void setChoiceCell();
    void fill(Gap& gap, Piece& piece);
    void doValifyFunc();
    void doValifySuc();
    void doValifyFail();

    std::mt19937 random_{std::random_device()()};
    std::array<Sprite*, kCells> cells_{};
    std::array<Gap, 2> gaps_;
    std::vector<Piece*> choices_;
    Handle<Piece> dragged_;
    Vec2 dragStart_;
    Callback<> onSolved_;
};

}  // namespace game
