/*
 * Shows typed text, or a placeholder, in a label with a caret, and takes the keyboard while
 * editing. Changes to text, composition or look end in `refresh`, which works out the label and
 * caret anew from the fields. `beginEditing` registers the field with the input and starts the
 * outside watch and the caret's animation; `onTextInputEnded` undoes these.
 */
#include "engine/ui/text_field.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/base/utf8.h"
#include "engine/scene/layer.h"

namespace engine::ui {
namespace {

constexpr float kLineSpacing = 1.25f;
constexpr float kCaretWidth = 2;
constexpr float kBlinkSeconds = 0.5f;
constexpr float kEditBoxPadding = 12;
constexpr int kPlaceholderOpacity = 190;
constexpr std::string_view kMask = "●";

/// Sees every touch first, and ends the editing on one outside its field: as it begins, or as it ends when only a
/// still tap counts.
class OutsideWatch : public Node {
public:
    // The flag is kept by reference, so a later change to it counts. The field builds this watch
    // before its own flag is initialised, so it must not be read here.
    OutsideWatch(TextField& field, const bool& stillTap) : field_(field), stillTap_(stillTap) {}

private:
    bool onTouchBegan(const Touch& touch) override {
        // Keeps the touch, so that its end can tell a tap from a drag.
        if (stillTap_) return true;
        if (!field_.covers(touch.position)) field_.endEditing();
        return false;
    }

    void onTouchEnded(const Touch& touch) override {
        if (touch.position == touch.start && !field_.covers(touch.position)) field_.endEditing();
    }

    TextField& field_;
    const bool& stillTap_;
};

/// Broken by characters, so that the end of the last line is known.
std::string wrapped(std::string_view text, const TextStyle& style, float width) {
    std::string done;
    std::string line;
    for (const std::string_view character : utf8::characters(text)) {
        // A character wider than the whole width still gets a line, as an empty line is never
        // broken off.
        if (!line.empty() && measureText(line + std::string(character), style).width > width) {
            done += std::exchange(line, {}) + '\n';
        }
        line += character;
    }
    return done + line;
}

}  // namespace

TextField::TextField(Size size, const TextStyle& style, std::string placeholder)
    : Widget(size),
      placeholder_(std::move(placeholder)),
      label_(add<Label>({.anchor = anchor::kTopLeft}, "", TextStyle{.size = style.size, .align = Align::Left})),
      caret_(add<ColorLayer>({.anchor = anchor::kLeft, .visible = false}, kWhite, 255, Size{kCaretWidth, style.size})),
      outsideWatch_(add<OutsideWatch>({}, *this, opensOnStillTap_)) {
    setTouchable(true);
    setColor(style.color);
    refresh();
}

void TextField::setText(std::string text) {
    text_ = std::move(text);
    refresh();
}

void TextField::setPlaceholder(std::string placeholder) {
    placeholder_ = std::move(placeholder);
    refresh();
}

void TextField::setMasked(bool masked) {
    masked_ = masked;
    refresh();
}

void TextField::setFlow(Flow flow) {
    flow_ = flow;
    refresh();
}

void TextField::setPlaceholderColor(Color color) {
    placeholderColor_ = color;
    refresh();
}

void TextField::setColor(Color color) {
    Widget::setColor(color);
    label_->setColor(color);
    caret_->setColor(color);
    // The label just took the text's colour; a placeholder on show needs its own back.
    if (placeholderColor_) refresh();
}

void TextField::setSize(Size size) {
    Widget::setSize(size);
    refresh();
}

void TextField::setPadding(float padding) {
    padding_ = padding;
    refresh();
}

float TextField::lineHeight() const {
    return label_->style().size * kLineSpacing;
}

void TextField::beginEditing() {
    if (isEditing() || !isOnStage()) return;
    // Comes before `refresh`, which shows the caret and scrolls to the end of the text only if
    // `isEditing` holds.
    input().beginTextInput(*this, *this);
    outsideWatch_->listenForTouches(std::numeric_limits<int>::min(), false);
    if (caretFadeSeconds_ > 0) {
        caret_->run(act::forever(act::sequence(act::fadeOut(caretFadeSeconds_), act::fadeIn(caretFadeSeconds_))));
    } else {
        every(kBlinkSeconds, &TextField::blink);
    }
    refresh();
}

void TextField::endEditing() {
    if (isEditing()) input().endTextInput();
}

std::string TextField::limited(std::string_view text) const {
    const auto characters = utf8::characters(text);
    if (maxLength_ <= 0 || std::ssize(characters) <= maxLength_) return std::string(text);
    // Cuts where the first surplus character begins, so no multi-byte one is split: with a limit
    // of 2, "aéb" keeps its first 3 bytes, "aé".
    return {text.data(), characters[maxLength_].data()};
}

void TextField::handleTouch(TouchPhase phase, const Touch& touch) {
    const bool opens =
        opensOnStillTap_ ? phase == TouchPhase::Ended && touch.position == touch.start : phase == TouchPhase::Began;
    if (opens) beginEditing();
}

void TextField::insertText(std::string_view text) {
    if (!isShown()) return endEditing();
    // A leading line break ends the editing before the handler runs, and whatever follows it is
    // dropped. Breaks further in are erased below with the other control characters.
    if (text.starts_with('\n')) {
        endEditing();
        return onReturn_();
    }
    std::string typed = utf8::sanitized(text);
    // The byte is unsigned so that those of multi-byte characters, 0x80 and up, do not compare as
    // negative and vanish.
    std::erase_if(typed, [](unsigned char byte) { return byte < ' ' || byte == 0x7f; });
    // The typed text takes the composition's place; cleared first, so that the refresh does not
    // draw both.
    composition_.clear();
    // The limit applies to the whole text, so one set longer by `setText` is cut at the next
    // typing.
    setText(limited(text_ + typed));
}

void TextField::deleteBackward() {
    // While a composition is open, the text before it stays untouched.
    if (text_.empty() || !composition_.empty()) return;
    setText(text_.substr(0, text_.size() - utf8::characters(text_).back().size()));
}

void TextField::setComposition(std::string_view text) {
    composition_ = text;
    refresh();
}

void TextField::onTextInputEnded() {
    outsideWatch_->stopListeningForTouches();
    cancel(&TextField::blink);
    caret_->stopActions();
    // The fade may have been stopped halfway.
    caret_->setOpacity(255);
    composition_.clear();
    refresh();
    caret_->setVisible(false);
}

std::string TextField::shownText() const {
    std::string plain = text_ + composition_;
    if (!masked_) return plain;
    std::string dots;
    for (std::size_t left = utf8::characters(plain).size(); left > 0; --left) dots += kMask;
    return dots;
}

void TextField::refresh() {
    const float room = width() - 2 * padding_ - kCaretWidth;
    const bool empty = text_.empty() && composition_.empty();
    TextStyle style = label_->style();
    // Only a placeholder is shrunk to fit; typed text keeps its size and scrolls instead.
    style.fitWidth = empty && flow_ != Flow::Wrapped ? std::max(room, 0.f) : 0;
    std::string shown = empty ? placeholder_ : shownText();
    if (flow_ == Flow::Wrapped) shown = wrapped(shown, style, room);
    label_->setStyle(style);
    label_->setText(shown);
    label_->setColor(empty && placeholderColor_ ? *placeholderColor_ : color());
    label_->setOpacity(empty && !placeholderColor_ ? kPlaceholderOpacity : 255);

    // While typing, a text that outgrows the box moves so that its end stays in view.
    const float end = empty ? 0 : measureText(shown.substr(shown.rfind('\n') + 1), style).width;
    const float textHeight = empty ? lineHeight() : label_->height();
    // With a width of 200 and a padding of 10 the room is 178. A text of 200 is moved 22 to the
    // left, to -12, and the caret stands at 188, just inside the right padding. Outside editing
    // the text's start shows.
    const float left = padding_ - (isEditing() ? std::max(end - room, 0.f) : 0);
    // Text taller than the box is raised until its bottom meets the box's, which keeps the last
    // line in view.
    const float top = flow_ == Flow::Centered ? (height() + textHeight) / 2 : std::max(height(), textHeight);
    label_->setPosition({left, top - std::max(textHeight - label_->height(), 0.f) / 2});
    caret_->setPosition({left + end, top - textHeight + lineHeight() / 2});
    // A refresh while editing also brings back a caret that had blinked off.
    caret_->setVisible(isEditing());
}

void TextField::blink() {
    // The timer doubles as the check that a hidden field gives the keyboard back.
    if (!isShown()) return endEditing();
    caret_->setVisible(!caret_->isVisible());
}

EditBox::EditBox(Size size, std::string_view background, int touchPriority, const TextStyle& style)
    : TextField(size, style) {
    // Added after the label and the caret, so it needs the lower z to stay behind them.
    add<NineSlice>({.at = size.center(), .z = -1}, background, size);
    setPadding(kEditBoxPadding);
    listenForTouches(touchPriority);
}

}  // namespace engine::ui
