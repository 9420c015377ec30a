#pragma once

#include <string>

#include "kit/shapes.h"
#include "rules/cards.h"

/// What lies on a gaming table.
namespace art {

Brush suitMark(rules::Suit suit);
/// A face, or the back for `rules::kCardBack`. Give it a box of about 3 by 4.
Brush card(rules::Card code);
/// Cards spread like a hand.
Brush cardFan(std::vector<rules::Card> codes);

/// "5000", "1万", "2.5万", "1亿".
std::string shortAmount(long long amount);
Brush chip(std::string label, Hue hue);
/// Labelled with its value, in the colour that this value has at every table.
Brush chip(long long value);
Brush die(int pips);

Brush coin();
/// A heap of up to ten coins.
Brush coins(int count);
Brush diamond();
Brush ticket();
/// A small card that grants something.
Brush propCard(Brush figure, std::string name, Hue hue);
/// A square portrait, which screens clip to their own frame.
Brush portrait(std::string pictograph, Hue hue = kWine);
/// The colour of a VIP level's insignia.
Hue vipHue(int level);

/// Cloth alone, filling the box.
Brush felt(Hue hue = kGreen);
/// Cloth in a wooden rail. It keeps a margin of 14 points for its shadow.
Brush feltTable(Hue hue = kGreen, Shape shape = pill());
/// A betting area printed on cloth, with its name and its odds.
Brush betArea(std::string name, std::string odds = "", Color color = kAmount);

}  // namespace art
