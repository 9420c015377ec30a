#pragma once

#include <deque>
#include <string>

#include "kit/image.h"
#include "kit/synth.h"
#include "kit/text.h"

namespace art {

constexpr Size kScreen{1280, 720};

struct Picture {
    std::string name;
    Size size;
    Brush brush;
};

/// A set of pictures: the frames of a sheet, or an area's loose files.
class Album {
public:
    void picture(std::string name, Size size, Brush brush);

    /// The normal look and, under as many further names as are given, the pressed and the disabled one.
    void button(const std::vector<std::string>& names, Size size, const Brush& brush);

    /// One picture for each number from `first` to `last`. The pattern is printf's: "vip%d.png".
    void series(const std::string& pattern, int first, int last, Size size, const std::function<Brush(int)>& recipe);

    /// A series by time: 0 at the first frame, and 1 a frame after the last.
    void frames(const std::string& pattern, int first, int last, Size size, const std::function<Brush(double)>& recipe);

    const std::vector<Picture>& pictures() const { return pictures_; }

private:
    std::vector<Picture> pictures_;
};

struct Sheet {
    std::string name;
    Album frames;
    /// Further names under which the same sheet is written, for screens that load it by another name.
    std::vector<std::string> copies;
};

struct SoundFile {
    std::string name;
    Clip clip;
};

struct TextFile {
    std::string name;
    std::string content;
};

/// Everything that one area of the game makes. It holds recipes: nothing is drawn until it is written.
class Catalog : public Album {
public:
    /// The frames of `name`.plist and `name`.png.
    Album& sheet(const std::string& name);
    /// Writes the sheet `name` again as `copy`.plist and `copy`.png; its frames keep their one name each.
    void copySheet(const std::string& name, std::string copy);

    /// A row of equal cells, one for each character of `glyphs`: "0123456789万" draws ':' as 万.
    void atlas(std::string name, Size cell, const std::string& glyphs, Paint paint = gold());

    /// A bitmap font (`name` ends in ".fnt") and its picture.
    void font(const std::string& name, Size cell, const std::string& glyphs, Paint paint = gold());

    void sound(std::string name, Clip clip);

    const std::deque<Sheet>& sheets() const { return sheets_; }
    const std::vector<SoundFile>& sounds() const { return sounds_; }
    const std::vector<TextFile>& textFiles() const { return textFiles_; }

    /// The names of the files that writing this catalog makes.
    std::vector<std::string> files() const;

private:
    std::deque<Sheet> sheets_;
    std::vector<SoundFile> sounds_;
    std::vector<TextFile> textFiles_;
};

/// Defining one registers an area. `name` is the name of its source file, less ".cpp".
struct Area {
    Area(std::string areaName, void (*describeArea)(Catalog&));

    static const std::vector<Area>& all();

    std::string name;
    void (*describe)(Catalog&);
};

}  // namespace art
