#pragma once

#include "economy/tabbed_panel.h"
#include "economy/wheels/wheel_drive.h"
#include "net/web_answer.h"

namespace game {

/// The prize wheel's picture, around its own origin: a rim with a pointer, and the disc with the prizes.
class WheelView : public Node {
public:
    WheelView();
    Node& disc() const { return *disc_; }

private:
    Sprite* disc_;
};

/// The wheel tab: a spin for gold, at one, two or five times the stake.
class BigWheelNewModel : public Layer {
public:
    BigWheelNewModel();

    /// From the press to the wheel's rest, and after the server found the gold short until a spin goes through.
    bool isSpinning() const { return spinState_ != SpinState::Idle; }

private:
    void tabCallBack(int multiplier);
    void ScollToolCallBack();
    void listenServerCallBack(const WebAnswer& answer);

    enum class SpinState { Idle = 0, Asking = 1, Turning = 3 };

    WheelDrive* drive_;
    MyButton* start_;
    Tab* multipliers_;
    int multiplier_ = 1;
    SpinState spinState_ = SpinState::Idle;
};

/// The prize wheel, the mall where its tickets are spent, and the record of that.
class BigWheelNewScene : public TabbedPanel {
public:
    static constexpr int kTag = 0;

    BigWheelNewScene();
    static BigWheelNewScene* startBigWheelLayer() { return startPopup<BigWheelNewScene>({.z = kPopupZ, .tag = kTag}); }

private:
    void showMessage(int tab) override;
    void onBack() override;
};

}  // namespace game
