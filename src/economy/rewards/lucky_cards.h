#pragma once

#include "core/prelude.h"
#include "engine/ui/ui.h"
#include "net/web_answer.h"

namespace game {

/// Runs the welfare panel's lucky-card page: pay, watch four prizes turn face down, and pick one.
class LuckyCards : public Node {
public:
    LuckyCards(ui::Widget& page, Callback<> onShortOfDiamonds, Callback<> onWon);

    /// Shows the next draw's prizes, unless a draw is under way.
    void show();

private:
    void showPrizes();
    void checkBtnStatus();
    void startDraw();
    void turnFaceDown();
    void update();
    void letPick(bool may);
    void btnLuckCardCallback(int card);
    void waitTurn(const WebAnswer& answer);
    void reveal(int prize);
    void turn(int card, float delay, const char* picture, std::string amount);
    ui::ImageView& cardAt(int card) const;

    ui::Widget& page_;
    Callback<> onShortOfDiamonds_;
    Callback<> onWon_;
    bool drawing_ = false;
    int price_ = 0;
    int chosen_ = 0;
};

}  // namespace game
