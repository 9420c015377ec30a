#pragma once

#include <string_view>

#include "engine/gfx/texture.h"

/// The cache of pictures and sprite sheets.
namespace engine::pictures {

/// The frame of that name in a loaded sheet, else the resource file of that name, else the file at that absolute
/// path. An empty picture, and one log line, if there is none or it is unreadable; the empty name gives it silently.
Picture get(std::string_view name);
/// Whether `get` would find something; reports nothing.
bool exists(std::string_view name);

/// Makes the frames of "<sheet>.plist" known. "<sheet>.png" is not decoded until one of them is drawn.
void addSheet(std::string_view sheet);

/// Forgets a file's picture, so that the next `get` reads the file again.
void forget(std::string_view name);
/// Forgets the files that nothing shows.
void forgetUnused();

}  // namespace engine::pictures
