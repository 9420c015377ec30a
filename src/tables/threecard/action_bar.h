#pragma once

#include "tables/threecard/quick_chat.h"
#include "tables/threecard/turn_rules.h"
#include "widgets/my_button.h"

namespace game::threecard {

struct BarLook {
    float left;
    bool hasSee = true;           ///< Without it the buttons to its right close up.
    bool hasFoldAndAllIn = true;  ///< Without them their places stay empty.
};

/// The row of betting buttons. It decides nothing: each button reports an ActionCode.
class ActionBar : public Layer {
public:
    ActionBar(int roomType, const BarLook& look, Callback<int> onAction);

    const Buttons& enabled() const { return enabled_; }
    void enable(const Buttons& buttons);
    /// A spectator is never shown them.
    void hideBetBtn(bool hidden);
    void showCallAll(bool on);

    void setChatType(ChatType type);
    void hideChatShow();

protected:
    /// A button that reports `code`.
    MyButton* addAction(int code, const Place& where, const Faces& faces, Size size,
                        ButtonSound sound = ButtonSound::Click);

private:
    struct BetButton {
        MyButton* button;
        bool Buttons::*live;
    };

    int roomType_;
    Callback<int> onAction_;
    std::vector<BetButton> buttons_;
    MyButton* callAll_;
    Buttons enabled_;
    Handle<Node> strip_;
};

}  // namespace game::threecard
