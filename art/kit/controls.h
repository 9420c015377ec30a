#pragma once

#include <string>

#include "kit/shapes.h"

/// The furniture of screens: grounds, panels, buttons and icons.
namespace art {

/// A full screen: a pool of light under a faint pattern of waves.
Brush backdrop(Color centre = 0x6A1B2A, Color edge = 0x14060C);
/// The pattern alone.
Brush waves(Color color = kGoldLight.alpha(0.05));

/// A pop-up's ground. It keeps a margin of 8 points for its shadow.
Brush panel(Hue hue = kWine);
/// A panel with a ribbon across its top edge. The ribbon takes the top 76 points.
Brush titledPanel(std::string heading, Hue hue = kWine);
/// A titled panel of running text, in the markup of `paragraph`.
Brush rulesPage(std::string heading, std::string markup, double size = 24);
/// Ruled rows of texts; the first row is the heading.
Brush textTable(std::vector<std::vector<std::string>> rows, double size = 24);

/// A dark recess inside a panel.
Brush well(double radius = 14);
/// A raised card with a thin rim: a list row, a shop item, a seat.
Brush plate(Hue hue = kWine, double radius = 14);
/// The plate of the chosen or current item.
Brush litPlate(double radius = 14);
/// A dark pill with a thin rim, behind an amount or a name.
Brush capsule();
/// A band that fades at both ends, behind an announcement.
Brush banner(std::string words = "", Color color = kBlack.alpha(0.75));
Brush ribbon(std::string heading = "", Hue hue = kRed);
Brush divider();
Brush inputFrame();
/// A speech bubble whose tail, in the bottom 12 points, is at that fraction of its width.
Brush bubble(std::string words = "", Hue hue = kGold, double tail = 0.5);
/// The empty track of a progress bar, and its filling.
Brush barTrack();
Brush barFill(Hue hue = kGold);

/// A glossy, rimmed body of any shape.
Brush glossy(Shape shape, Hue hue, double rim = 2);
Brush button(std::string caption, Hue hue = kGold);
Brush roundButton(Brush symbol, Hue hue = kWine);
Brush closeButton();
Brush tab(std::string caption, bool selected);
Brush checkBox(bool ticked);
Brush toggle(bool on);

/// A figure above its caption.
Brush icon(Brush figure, std::string caption);
Brush icon(std::string pictograph, std::string caption);
/// A small pill of text, such as "新" or "x2".
Brush badge(std::string words, Hue hue = kRed);
/// A round token with a character or a number on it.
Brush medal(std::string words, Hue hue = kGold);
/// A slanted rubber stamp, such as "已领取".
Brush stamp(std::string words, Color color = 0xFF5A4A);
Brush redDot();
/// A poster: a figure before rays, in a double rim, above its name.
Brush tile(Brush figure, std::string name, Hue hue, double rayTurn = 0);

}  // namespace art
