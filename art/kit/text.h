#pragma once

#include <string>

#include "kit/brush.h"

namespace art {

enum class Align { Left, Centre, Right };

struct TextStyle {
    /// In points. Text shrinks to half of it to fit its box, and is an error beyond that. 0 fills the box.
    double size = 0;
    Paint paint = kBody;
    Color outline = kOutline.alpha(0);
    bool serif = false;
    bool bold = true;
    Align align = Align::Centre;
    /// Text that is too wide narrows instead of shrinking, as glyphs do in the cells of an atlas.
    bool condense = false;
};

/// Lines break only at "\n". For pictographs use `emoji`.
Brush text(std::string words, TextStyle style);
Brush text(std::string words, double size = 0, Paint paint = kBody);
/// With a dark outline, to be read on any ground.
Brush outlined(std::string words, double size = 0, Paint paint = kBody);
/// Outlined serif lettering.
Brush title(std::string words, double size = 0, Paint paint = gold());

/// Wrapped from the top left. Takes Pango markup; <b> is a highlight.
Brush paragraph(std::string markup, double size = 24, Color color = kBody);

/// One colour pictograph, as large as the box allows. Above some 160 points it blurs.
Brush emoji(std::string pictograph);

}  // namespace art
