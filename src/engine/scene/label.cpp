/*
 * Measures and draws text, in the system's fonts or with glyphs cut out of pictures. A change of
 * text runs `layOut`, which sets the node's size and discards what was prepared for the old text.
 * Label renders its texture only once it is drawn in view, and again when the pixel scale changes.
 * The glyph labels look characters up through `glyphFor`, in a row of cells or in a font file that
 * is read once and shared.
 */
#include "engine/scene/label.h"

#include <map>
#include <sstream>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/utf8.h"
#include "engine/gfx/canvas.h"
#include "engine/gfx/pictures.h"

namespace engine {

void TextNode::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    layOut();
}

// --- Label

Label::Label(std::string text, const TextStyle& style) : style_(style) {
    setAnchor(anchor::kCenter);
    Node::setColor(style.color);
    // An empty text equals the initial one, so setText returns before layOut and this size stands.
    Node::setSize({style.width, style.height});
    setText(std::move(text));
}

void Label::setStyle(const TextStyle& style) {
    if (style == style_) return;
    style_ = style;
    // The colour is rendered into the texture, so a new one needs the layOut below. The qualified
    // call keeps this from coming back through Label::setColor.
    Node::setColor(style.color);
    layOut();
}

void Label::setColor(Color color) {
    TextStyle inked = style_;
    inked.color = color;
    setStyle(inked);
}

void Label::layOut() {
    measured_ = measureText(text(), style_);
    rendered_.reset();
    Node::setSize(measured_);
}

void Label::draw(Canvas& canvas, const Affine& transform, float alpha) {
    if (text().empty() || !canvas.shows(transform.apply(Rect{{}, measured_}))) return;

    const Vec2 scale = textPixelScale(measured_, canvas.pixelScale());
    if (!rendered_ || scale != renderedScale_) {
        renderedScale_ = scale;
        rendered_ = std::make_shared<Texture>(
            textPixelSize(measured_, scale),
            [text = text(), style = style_, size = measured_, scale] { return renderText(text, style, size, scale); });
    }

    const Size pixels = rendered_->size();
    const Size points{pixels.width / scale.x, pixels.height / scale.y};
    // The area hangs from its top edge, kTextMargin above the measured text, so pixels beyond the
    // measured size extend to the right and below.
    Rect area{Vec2{-kTextMargin, measured_.height + kTextMargin - points.height}, points};
    if (transform.a == 1 && transform.d == 1) {
        // Unscaled text is laid on whole pixels, where it is sharp.
        const Vec2 corner = transform.apply(area.origin()) - canvas.view().origin();
        // At scale 2, a corner at 10.3 points is at pixel 20.6, which rounds to 21 and moves the
        // area by 0.2.
        area.x += std::round(corner.x * scale.x) / scale.x - corner.x;
        area.y += std::round(corner.y * scale.y) / scale.y - corner.y;
    }
    canvas.draw(Picture{rendered_, {{}, pixels}}, area, transform, {.alpha = alpha});
}

// --- Labels of glyphs

void GlyphLabel::layOut() {
    glyphs_.clear();
    float width = 0;
    for (const std::string_view character : utf8::characters(text())) {
        if (auto glyph = glyphFor(utf8::codePoint(character))) {
            width += glyph->advance;
            glyphs_.push_back(std::move(*glyph));
        }
    }
    Node::setSize({width, lineHeight()});
}

void GlyphLabel::draw(Canvas& canvas, const Affine& transform, float alpha) {
    float x = 0;
    for (const Glyph& glyph : glyphs_) {
        const Size size = glyph.picture.size();
        const Vec2 center{x + glyph.advance / 2, height() / 2};
        canvas.draw(glyph.picture, Rect{center - size.center(), size}, transform, {color(), alpha});
        x += glyph.advance;
    }
}

AtlasLabel::AtlasLabel(std::string text, std::string_view picture, Size cell, char first)
    : atlas_(pictures::get(picture)), cell_(cell), first_(static_cast<unsigned char>(first)) {
    // Has to run here rather than in a base constructor, where glyphFor is not yet overridden.
    setText(std::move(text));
}

std::optional<GlyphLabel::Glyph> AtlasLabel::glyphFor(char32_t character) const {
    if (character < first_) return std::nullopt;
    // The cells lie in one row: with '0' as the first and a width of 12, '3' takes x from 36 to
    // 48, and an atlas narrower than 48 has no glyph for it.
    const Rect cell{Vec2{static_cast<float>(character - first_) * cell_.width, 0}, cell_};
    if (cell.right() > atlas_.rect.width) return std::nullopt;
    return Glyph{atlas_.part(cell), cell_.width};
}

struct BitmapLabel::Font {
    float lineHeight = 0;
    std::map<char32_t, Glyph> glyphs;
};

BitmapLabel::BitmapLabel(std::string text, std::string_view fontFile) : font_(load(fontFile)) {
    setAnchor(anchor::kCenter);
    setText(std::move(text));
}

const BitmapLabel::Font& BitmapLabel::load(std::string_view fontFile) {
    static auto& fonts = *new std::map<std::string, Font>;
    // The entry stays from the first request on, so a missing file is reported once and leaves a
    // font with no glyphs and a line height of 0. Map entries do not move, so the references that
    // labels keep remain valid.
    const auto [entry, isNew] = fonts.try_emplace(std::string{fontFile});
    Font& font = entry->second;
    if (!isNew) return font;

    const auto content = files::read(fontFile);
    if (!content) reportMissing("font", fontFile);
    std::istringstream words(content.value_or(""));
    Picture picture;
    for (std::string word; words >> word;) {
        if (word == "picture" && words >> word) {
            picture = pictures::get(files::Path{fontFile}.replace_filename(word).string());
        } else if (word == "line") {
            words >> font.lineHeight;
        } else if (word == "glyph") {
            std::uint32_t codePoint = 0;
            Rect rect;
            float advance = 0;
            words >> codePoint >> rect.x >> rect.y >> rect.width >> rect.height >> advance;
            // Cut from the picture named last, so a "picture" line must come before the glyphs
            // that use it.
            font.glyphs[codePoint] = {picture.part(rect), advance};
        }
    }
    return font;
}

std::optional<GlyphLabel::Glyph> BitmapLabel::glyphFor(char32_t character) const {
    const auto glyph = font_.glyphs.find(character);
    return glyph == font_.glyphs.end() ? std::nullopt : std::optional{glyph->second};
}

float BitmapLabel::lineHeight() const {
    return font_.lineHeight;
}

}  // namespace engine
