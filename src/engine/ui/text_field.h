#pragma once

#include "engine/ui/widget.h"

namespace engine::ui {

/// A box to type into. A touch on it takes the keyboard; return, a touch elsewhere or hiding it gives that back.
class TextField : public Widget, private TextReceiver {
public:
    /// Where the text stands in the box.
    enum class Flow { Centered, Top, Wrapped };

    /// Of the style, the size and the colour count.
    explicit TextField(Size size = {}, const TextStyle& style = {}, std::string placeholder = {});

    const std::string& text() const { return text_; }
    /// The length limit concerns what is typed, not this.
    void setText(std::string text);
    void setPlaceholder(std::string placeholder);
    /// In characters; 0 is no limit.
    void setMaxLength(int characters) { maxLength_ = characters; }
    /// Shows a dot for each character.
    void setMasked(bool masked);
    void setFlow(Flow flow);
    void setColor(Color color) override;
    /// The placeholder's own colour; without one it is the text's, dimmed.
    void setPlaceholderColor(Color color);
    void setSize(Size size) override;

    bool isEditing() const { return input().textFocus() == this; }
    void beginEditing();
    void endEditing();
    void onReturn(Callback<> handler) { onReturn_ = std::move(handler); }

protected:
    /// The part of a text that may be kept.
    virtual std::string limited(std::string_view text) const;
    /// Points left free at the left and the right.
    void setPadding(float padding);
    /// Only a tap that does not move opens the keyboard, and such a tap elsewhere closes it, in place of any touch.
    void setOpensOnStillTap(bool still) { opensOnStillTap_ = still; }
    /// The caret fades out and in again over these seconds each; with none it blinks.
    void setCaretFade(float seconds) { caretFadeSeconds_ = seconds; }
    float lineHeight() const;

    void handleTouch(TouchPhase phase, const Touch& touch) override;
    bool clipsChildren() const override { return true; }

private:
    void insertText(std::string_view text) override;
    void deleteBackward() override;
    void setComposition(std::string_view text) override;
    void onTextInputEnded() override;

    std::string shownText() const;
    void refresh();
    void blink();

    std::string text_;
    std::string composition_;
    std::string placeholder_;
    std::optional<Color> placeholderColor_;
    Label* label_;
    Node* caret_;
    Node* outsideWatch_;
    Flow flow_ = Flow::Centered;
    float padding_ = 0;
    float caretFadeSeconds_ = 0;
    int maxLength_ = 0;
    bool masked_ = false;
    bool opensOnStillTap_ = false;
    Callback<> onReturn_;
};

/// A text field on a nine-slice background that listens for touches by itself.
class EditBox : public TextField {
public:
    EditBox(Size size, std::string_view background, int touchPriority, const TextStyle& style = {});
};

}  // namespace engine::ui
