#pragma once

#include "core/prelude.h"

/// The colours of text.
namespace game::ink {

constexpr Color kBody = rgb(0xFFF8E6);
constexpr Color kCaption{226, 201, 153};
constexpr Color kAmount = rgb(0xFFE9A8);
constexpr Color kTitle{255, 210, 120};
constexpr Color kYellow{255, 255, 5};
constexpr Color kGreen{0, 255, 0};
/// Notes, and what is typed into an input frame.
constexpr Color kBrown{142, 101, 61};
/// What is typed onto a light page, darker than its placeholder.
constexpr Color kWriting = rgb(0x3B1F10);
constexpr Color kOutline = rgb(0x2A0D08);

}  // namespace game::ink
