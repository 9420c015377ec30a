#pragma once

#include "widgets/my_button.h"

namespace game {

/// Hold to talk: a press starts a recording, a release ends it, and sliding up first cancels it. The game is silent
/// meanwhile. Anchored at its centre.
class MyVoiceButton : public Node {
public:
    explicit MyVoiceButton(Size size);

    void setSprite(const Faces& faces);
    void setEnabled(bool enabled);

private:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch&) override { abandon(); }
    void onExit() override { abandon(); }

    void startRecognition();
    void stopRecognition();
    void cancleRecognition();
    /// Drops a recording that is under way, without a word.
    void abandon();
    void endPress();
    void update(float seconds);

    Faces faces_;
    Sprite* face_;
    Label* hint_;
    float elapsed_ = 0;
    bool enabled_ = true;
    bool recording_ = false;
};

}  // namespace game
