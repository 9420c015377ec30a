#pragma once

#include "widgets/popup.h"

namespace game {

class TRTextField;

/// A page that leads back to the settings screen, if it was opened from there (see the model's `helpFrom`).
class HelpPage : public Popup {
public:
    void close() override;

protected:
    explicit HelpPage(int depth) : Popup({.depth = depth, .closesOutside = false}) {}
};

/// The rules of the three-card game.
class NewHelpScene : public HelpPage {
public:
    static constexpr int kTag = 3153;

    NewHelpScene();
    static NewHelpScene* startNewHelp() { return startPopup<NewHelpScene>({.tag = kTag}); }
};

/// The pop-up that holds the feedback page.
class Help : public HelpPage {
public:
    static constexpr int kTag = 334;

    Help();
    static Help* startHelpLayer() { return startPopup<Help>({.tag = kTag}); }
};

/// The feedback page: a text, and the button that sends it.
class QAHelp : public Layer {
public:
    explicit QAHelp(Callback<> onSent);

private:
    void send();

    TRTextField* field_;
    Callback<> onSent_;
};

}  // namespace game
