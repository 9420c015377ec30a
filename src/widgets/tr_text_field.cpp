/*
 * Fits the engine's text input to the game: the box height decides how text flows, the touch
 * priority is taken on entering the scene, and input is cut to a weighted length.
 */
#include "widgets/tr_text_field.h"

#include "engine/base/utf8.h"
#include "widgets/ink.h"
#include "widgets/level.h"

namespace game {
namespace {

constexpr int kLinesToWrap = 3;
constexpr float kFrameInset = 14;

}  // namespace

TRTextField::TRTextField(std::string placeholder, float fontSize)
    : TextField(measureText(placeholder, {.size = fontSize}), {.size = fontSize}, placeholder) {}

void TRTextField::setStringDisplaySize(Size size) {
    setSize(size);
    // At a line height of 30, a box 90 high wraps and one 89 high does not.
    setFlow(size.height >= kLinesToWrap * lineHeight() ? Flow::Wrapped : Flow::Top);
}

void TRTextField::onEnter() {
    listenForTouches(Level::inputPriority());
}

std::string TRTextField::limited(std::string_view text) const {
    std::string kept;
    float length = 0;
    for (const std::string_view character : utf8::characters(text)) {
        // One byte in UTF-8 means ASCII. With a limit of 2, "ab中d" counts 0.5, 1, 2, 2.5 and is
        // kept as "ab中".
        length += character.size() == 1 ? 0.5f : 1;
        if (length > lengthLimit) break;
        kept += character;
    }
    return kept;
}

TRTextField* addFramedField(Node& parent, const Place& where, std::string_view frame, std::string placeholder,
                            float lengthLimit, float fontSize) {
    const Rect box = parent.add<Sprite>({.at = where.at, .anchor = where.anchor, .z = where.z}, frame)->bounds();
    auto* field = parent.add<TRTextField>(where, std::move(placeholder), fontSize);
    // `where` has placed the field by the frame's anchor; it is now centred on the frame's real
    // box instead.
    field->setAnchor(anchor::kCenter);
    field->setPosition(box.center());
    field->setSize({box.width - 2 * kFrameInset, box.height});
    field->setColor(ink::kBrown);
    field->lengthLimit = lengthLimit;
    return field;
}

}  // namespace game
