/*
 * Gathers what an area makes as named recipes, to be drawn later. The picture helpers all end in
 * `picture`, which appends to the album they are called on: the catalog itself for loose files, or
 * a sheet's own album. `font` adds both a picture and the text file that describes it, so the two
 * must agree on the glyphs' places. Areas enter one shared registry as they are constructed, each
 * with the function that fills its catalog.
 */
#include "kit/catalog.h"

#include <fmt/format.h>
#include <fmt/printf.h>
#include <glib.h>

#include <array>
#include <filesystem>

namespace art {
namespace {

// Created on first use, so areas defined at namespace scope in different source files can register
// during start-up, whichever is initialized first.
std::vector<Area>& registry() {
    static std::vector<Area> areas;
    return areas;
}

std::vector<std::string> characters(const std::string& words) {
    std::vector<std::string> result;
    // Steps by the length that the first byte of a character tells, so the text must be valid
    // UTF-8. "1万" gives two strings, of 1 and 3 bytes.
    for (const char* at = words.c_str(); *at; at = g_utf8_next_char(at))
        result.emplace_back(at, g_utf8_next_char(at) - at);
    return result;
}

}  // namespace

void Album::picture(std::string name, Size size, Brush brush) {
    pictures_.push_back({std::move(name), size, std::move(brush)});
}

void Album::button(const std::vector<std::string>& names, Size size, const Brush& brush) {
    const std::array looks{brush, brush.pressed(), brush.greyed()};
    // Names are matched to looks by position, and a fourth name makes `at` throw
    // std::out_of_range.
    for (size_t i = 0; i < names.size(); ++i) picture(names[i], size, looks.at(i));
}

void Album::series(const std::string& pattern, int first, int last, Size size,
                   const std::function<Brush(int)>& recipe) {
    for (int number = first; number <= last; ++number) picture(fmt::sprintf(pattern, number), size, recipe(number));
}

void Album::frames(const std::string& pattern, int first, int last, Size size,
                   const std::function<Brush(double)>& recipe) {
    // The time after the last frame would be 1, so a loop does not show the same moment twice:
    // frames 1 to 4 get 0, 0.25, 0.5 and 0.75.
    series(pattern, first, last, size, [&](int number) { return recipe((number - first) / (last - first + 1.0)); });
}

// Returns the sheet of that name, or adds it, so several calls can fill one sheet. The deque keeps
// references to its elements valid when more are appended, so callers may hold on to an album
// while they add others.
Album& Catalog::sheet(const std::string& name) {
    const auto known = std::ranges::find(sheets_, name, &Sheet::name);
    return known != sheets_.end() ? known->frames : sheets_.emplace_back(Sheet{name}).frames;
}

// The sheet must already have been added, or this throws.
void Catalog::copySheet(const std::string& name, std::string copy) {
    const auto known = std::ranges::find(sheets_, name, &Sheet::name);
    if (known == sheets_.end()) throw std::invalid_argument(fmt::format("{}: no such sheet to copy", name));
    known->copies.push_back(std::move(copy));
}

void Catalog::atlas(std::string name, Size cell, const std::string& glyphs, Paint paint) {
    std::vector<Brush> cells;
    for (const std::string& glyph : characters(glyphs)) {
        // A digit is shorter than its em, so it may take a taller box and still stay inside the cell.
        const double overhang = glyph.size() == 1 && g_ascii_isdigit(glyph[0]) ? cell.h * 0.1 : 0;
        const Brush drawn = text(glyph, {.paint = paint, .outline = kOutline, .condense = true});
        // A negative inset enlarges the box: in a cell 50 high a digit gets 60, with 5 more at the
        // top and at the bottom.
        cells.push_back(drawn.inset(0, -overhang));
    }
    picture(std::move(name), {cell.w * static_cast<int>(cells.size()), cell.h}, row(cells));
}

void Catalog::font(const std::string& name, Size cell, const std::string& glyphs, Paint paint) {
    const auto picture = std::filesystem::path(name).replace_extension(".png");
    atlas(picture, cell, glyphs, std::move(paint));

    // The description names the picture without its folder.
    std::string content = fmt::format("picture {}\nline {}\n", picture.filename().string(), cell.h);
    int x = 0;
    for (const std::string& glyph : characters(glyphs)) {
        // Walks the glyphs in the same order and steps as the cells in `atlas`: with cells 30
        // wide, the third glyph starts at x = 60.
        content += fmt::format("glyph {} {} 0 {} {} {}\n", g_utf8_get_char(glyph.c_str()), x, cell.w, cell.h, cell.w);
        x += cell.w;
    }
    textFiles_.push_back({name, content});
}

void Catalog::sound(std::string name, Clip clip) {
    sounds_.push_back({std::move(name), std::move(clip)});
}

// Must list a sheet's copies too, as each adds a .plist and a .png. Pictures of atlases and fonts
// are already among the loose ones.
std::vector<std::string> Catalog::files() const {
    std::vector<std::string> names;
    for (const Picture& loose : pictures()) names.push_back(loose.name);
    for (const Sheet& sheet : sheets_) {
        names.insert(names.end(), {sheet.name + ".plist", sheet.name + ".png"});
        for (const std::string& copy : sheet.copies) names.insert(names.end(), {copy + ".plist", copy + ".png"});
    }
    for (const SoundFile& sound : sounds_) names.push_back(sound.name);
    for (const TextFile& file : textFiles_) names.push_back(file.name);
    return names;
}

Area::Area(std::string areaName, void (*describeArea)(Catalog&)) : name(std::move(areaName)), describe(describeArea) {
    // Stores a copy, so the registry does not depend on how long this object lives. Both members
    // must be set by then.
    registry().push_back(*this);
}

const std::vector<Area>& Area::all() {
    return registry();
}

}  // namespace art
