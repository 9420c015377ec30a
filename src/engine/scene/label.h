#pragma once

#include "engine/gfx/text.h"
#include "engine/gfx/texture.h"
#include "engine/scene/node.h"

namespace engine {

/// A node that shows a text and takes its size from it.
class TextNode : public Node {
public:
    const std::string& text() const { return text_; }
    void setText(std::string text);

protected:
    virtual void layOut() = 0;

private:
    std::string text_;
};

/// Text in the system's fonts, anchored at its centre and sharp at the window's real scale.
///
///     add<Label>({.at = {20, 40}, .anchor = anchor::kLeft}, name, TextStyle{.size = 26, .color = kGold});
class Label : public TextNode {
public:
    explicit Label(std::string text = {}, const TextStyle& style = {});

    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style);
    void setColor(Color color) override;

protected:
    void layOut() override;
    void draw(Canvas& canvas, const Affine& transform, float alpha) override;

private:
    TextStyle style_;
    Size measured_;
    std::shared_ptr<Texture> rendered_;
    Vec2 renderedScale_;
};

/// A line of glyphs cut from a picture.
class GlyphLabel : public TextNode {
protected:
    struct Glyph {
        Picture picture;
        float advance = 0;
    };

    /// Characters without a glyph are passed over.
    virtual std::optional<Glyph> glyphFor(char32_t character) const = 0;
    virtual float lineHeight() const = 0;

    void layOut() override;
    void draw(Canvas& canvas, const Affine& transform, float alpha) override;

private:
    std::vector<Glyph> glyphs_;
};

/// Text from a picture of equal cells, one for each character from `first` on. Anchored at its lower left.
class AtlasLabel : public GlyphLabel {
public:
    AtlasLabel(std::string text, std::string_view picture, Size cell, char first);

protected:
    std::optional<Glyph> glyphFor(char32_t character) const override;
    float lineHeight() const override { return cell_.height; }

private:
    Picture atlas_;
    Size cell_;
    char32_t first_;
};

/// Text in a bitmap font, anchored at its centre. The font's file has the lines "picture <file beside it>",
/// "line <height>" and "glyph <code point> <x> <y> <width> <height> <advance>".
class BitmapLabel : public GlyphLabel {
public:
    BitmapLabel(std::string text, std::string_view fontFile);

protected:
    std::optional<Glyph> glyphFor(char32_t character) const override;
    float lineHeight() const override;

private:
    struct Font;
    static const Font& load(std::string_view fontFile);

    const Font& font_;
};

}  // namespace engine
