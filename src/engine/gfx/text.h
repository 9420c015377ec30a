#pragma once

#include <optional>
#include <string>

#include "engine/gfx/image.h"

namespace engine {

enum class Align { Left, Center, Right };

/// Every text is set in Noto Sans CJK, with fallback for what that lacks. A line is 1.25 times the size high.
struct TextStyle {
    float size = 24;
    Color color;
    float width = 0;   ///< Lines break at this width, which is also the label's. 0: as wide as the text.
    float height = 0;  ///< The label's height; the text starts at its top and is cut at its bottom. 0: as the text.
    Align align = Align::Center;
    bool bold = false;
    std::optional<Color> outline;
    float fitWidth = 0;  ///< A wider text is set smaller, until it fits.

    bool operator==(const TextStyle&) const = default;
};

/// In points. Bytes that are not UTF-8 show as the replacement character.
Size measureText(std::string_view text, const TextStyle& style);

/// Points of clear border around a rendered text, for its outline and for glyphs that overhang.
constexpr float kTextMargin = 4;

/// The scale at which a text of that size is rendered: the one wanted, unless its picture would be too large.
Vec2 textPixelScale(Size size, Vec2 wanted);
Size textPixelSize(Size size, Vec2 pixelScale);

/// Renders a text of the measured `size`, with its margin, at `pixelScale` pixels to a point.
Image renderText(std::string_view text, const TextStyle& style, Size size, Vec2 pixelScale);

/// Starts to load the fonts on another thread, so that the first label does not wait for them.
void preloadFonts();

}  // namespace engine
