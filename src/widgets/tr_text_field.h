#pragma once

#include "core/prelude.h"
#include "engine/ui/text_field.h"

namespace game {

/// The game's text input. It listens well ahead of the depth at which it enters the scene. Its text starts at the top
/// left of its box, and wraps if the box is three lines high or more.
class TRTextField : public ui::TextField {
public:
    TRTextField(std::string placeholder, float fontSize);

    /// The box that takes touches and shows the text.
    void setStringDisplaySize(Size size);
    /// Called when the return key ends the input.
    void setSelector(Callback<> onReturned) { onReturn(std::move(onReturned)); }

    /// In Chinese characters; an ASCII character counts half.
    float lengthLimit = 20;

private:
    void onEnter() override;
    std::string limited(std::string_view text) const override;
};

/// Adds an input frame with a field that fills it.
TRTextField* addFramedField(Node& parent, const Place& where, std::string_view frame, std::string placeholder,
                            float lengthLimit, float fontSize = 26);

}  // namespace game
