/*
 * Checks the art generator by what it leaves on disk. Tests of the catalogue describe pictures,
 * fonts or sounds in `art_`, write them to a temporary folder, and decode the files with libpng,
 * pugixml or SDL_mixer, so that a mistake in the writer is not hidden by a matching one in a
 * reader. Others call the name check, the file writer or the reader of hand-written texts
 * directly.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <png.h>
#include <unistd.h>

#include <fstream>
#include <pugixml.hpp>

#include "generator/formats.h"
#include "generator/hand_written.h"
#include "generator/packing.h"
#include "generator/writer.h"
#include "kit/kit.h"

namespace art {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

/// Straight 0xAARRGGBB.
struct Decoded {
    Size size;
    std::vector<std::uint32_t> pixels;

    explicit Decoded(const fs::path& file) {
        png_image png{.version = PNG_IMAGE_VERSION};
        if (!png_image_begin_read_from_file(&png, file.c_str())) throw std::runtime_error(png.message);
        // On a little-endian machine the bytes B, G, R, A form the word 0xAARRGGBB, so pixels
        // compare with plain literals.
        png.format = PNG_FORMAT_BGRA;
        size = {static_cast<int>(png.width), static_cast<int>(png.height)};
        pixels.resize(size.w * size.h);
        png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr);
    }

    std::uint32_t at(int x, int y) const { return pixels.at(y * size.w + x); }
};

// Pairs each key with the element after it. This works because pugixml by default drops text that
// is only white space, so the next sibling is the value and not an indent.
Dictionary parsePropertyList(const std::string& xml) {
    pugi::xml_document document;
    document.load_string(xml.c_str());
    Dictionary entries;
    for (const auto key : document.child("plist").child("dict").children("key")) {
        entries[key.child_value()] = key.next_sibling().child_value();
    }
    return entries;
}

class Generator : public testing::Test {
protected:
    // Runs after a failed assertion too, so no test inherits the files of another.
    ~Generator() override { fs::remove_all(folder_); }

    std::string read(const std::string& name) const {
        std::ifstream file(folder_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    // The process id keeps test programs that run at the same time out of each other's folder.
    const fs::path folder_ = fs::temp_directory_path() / fmt::format("gamehall-art-{}", getpid());
    Catalog art_;
};

TEST_F(Generator, SheetFramesKeepTheirStraightColoursOutToThePadding) {
    constexpr int kFrames = 40;
    // Green grows by 6 per picture and reaches 234 at the last, so all colours differ and none
    // carries over into red.
    const auto colorOf = [](int i) { return 0xFF0000u + 0x0600u * i; };
    for (int i = 0; i < kFrames; ++i) {
        // Widths run from 3 to 33 and heights from 2 to 24 in a jumbled order, which gives the
        // packer uneven pieces.
        art_.sheet("a/b").picture(fmt::format("{}.png", i), {3 + i * 7 % 31, 2 + i * 5 % 23}, fill(colorOf(i)));
    }
    art_.picture("glass.jpg", {2, 2}, fill(Color(0xFF00FF, 0.2)).at(0.5, 1.5, 1, 1));
    writeCatalog(art_, folder_);

    const Decoded sheet(folder_ / "a/b.png");
    const Dictionary list = parsePropertyList(read("a/b.plist"));
    ASSERT_EQ(list.size(), kFrames);
    for (const auto& [name, place] : list) {
        int left, top, w, h;
        std::istringstream(place) >> left >> top >> w >> h;
        const int i = std::stoi(name);
        EXPECT_EQ(w, 3 + i * 7 % 31);
        // Starts and ends one pixel outside the frame: the padding must repeat the frame's own
        // colour, or smoothing at the edge would mix in a neighbour or transparent black.
        for (int y = top - 1; y <= top + h; ++y) {
            for (int x = left - 1; x <= left + w; ++x) ASSERT_EQ(sheet.at(x, y), 0xFF000000 | colorOf(i)) << name;
        }
    }
    // The file is a PNG despite its name, so it can hold alpha. An opacity of 0.2 gives 51, or
    // 0x33, and the colour stays FF00FF; premultiplied it would be 330033. The square covers only
    // the first pixel of the top row.
    EXPECT_THAT(Decoded(folder_ / "glass.jpg").pixels, testing::ElementsAre(0x33FF00FF, 0, 0, 0));
    // Seventeen pictures of this size are more than one sheet takes, and that must be an error.
    EXPECT_THROW(packSheet(std::vector(17, Size{1000, 1000})), std::runtime_error);
}

TEST_F(Generator, TextShrinksToFitAndEveryFailureNamesItsPicture) {
    art_.picture("shrunk.png", {140, 70}, button("领取今日奖励"));
    art_.picture("long.png", {140, 70}, button("这一句话实在太长了根本放不下"));
    art_.sheet("s").picture("page.png", {100, 30}, paragraph(std::string(300, 'w')));
    art_.picture("two.png", {64, 64}, emoji("🎁🎁"));
    // One exception has to name all three bad pictures, so writing must go on past the first
    // failure. The first button's text can be shrunk to fit and must not be mentioned.
    EXPECT_THAT([&] { writeCatalog(art_, folder_); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("long.png"), HasSubstr("page.png"),
                                                        HasSubstr("two.png"), Not(HasSubstr("shrunk")))));
}

TEST_F(Generator, ANameOrASheetBelongsToOneArea) {
    Catalogs areas;
    // The series makes f01.png to f03.png, so f04.png in the other area is still free.
    areas["one"].sheet("shared").series("f%02d.png", 1, 3, {1, 1}, die);
    areas["two"].picture("f04.png", {1, 1}, {});
    EXPECT_NO_THROW(checkNames(areas));

    areas["two"].picture("f03.png", {1, 1}, {});
    // Asking for the sheet is enough to make it clash, even with no picture in it.
    areas["two"].sheet("shared");
    EXPECT_THAT([&] { checkNames(areas); },
                ThrowsMessage<std::runtime_error>(
                    AllOf(HasSubstr("f03.png: made by one and again by two"), HasSubstr("shared.plist"))));
}

TEST_F(Generator, AFontListsItsCellsAndNoGlyphSpillsIntoTheNext) {
    art_.font("f/points.fnt", {20, 32}, "万 8 ");
    writeCatalog(art_, folder_);
    // 19975 is the code point of 万. After the code come the cell's x, y, width and height, then
    // the advance, so the second cell starts at x 20.
    EXPECT_THAT(read("f/points.fnt"),
                testing::StartsWith("picture points.png\nline 32\nglyph 19975 0 0 20 32 20\nglyph 32 20 0 20 32 20\n"));

    const Decoded atlas(folder_ / "f/points.png");
    std::array<bool, 4> inked{};
    // The remainder by the atlas width gives the column, and a division by 20 the cell: column 25
    // lies in cell 1. Ink that spilled over would mark a blank cell; an alpha of 16 or less is
    // ignored.
    for (int i = 0; i < std::ssize(atlas.pixels); ++i) inked.at(i % atlas.size.w / 20) |= atlas.pixels[i] >> 24 > 16;
    EXPECT_THAT(inked, testing::ElementsAre(true, false, true, false));
}

TEST_F(Generator, TheSameRecipesGiveTheSameBytes) {
    art_.sheet("s").frames("f%d.png", 1, 8, {200, 240},
                           [](double t) { return tile(emoji("🦁") + flames(t), "狮", kRed); });
    art_.sound("s.mp3", diceRattle());
    writeCatalog(art_, folder_ / "first");
    // The second run uses the same catalogue, so state left behind by the first would show as a
    // difference.
    writeCatalog(art_, folder_ / "second");
    // Compared as a bool, so that a failure prints the file's name and not its bytes.
    for (const std::string& name : art_.files()) EXPECT_TRUE(read("first/" + name) == read("second/" + name)) << name;
}

TEST_F(Generator, AFileWrittenAgainLeavesWhoeverHasItOpenTheOldBytes) {
    // A running game keeps its fonts mapped while a build makes them anew.
    const fs::path path = folder_ / "fonts/cut.otf";
    writeFile(path, "old glyphs");
    const int opened = open(path.c_str(), O_RDONLY);
    ASSERT_GE(opened, 0);
    writeFile(path, "new");

    char seen[16] = {};
    // The open descriptor must still reach the old file with its 10 bytes. Overwriting in place
    // would leave 3 here, so the new file has to take over the name instead.
    EXPECT_EQ(pread(opened, seen, sizeof seen, 0), 10);
    close(opened);
    EXPECT_STREQ(seen, "old glyphs");
    EXPECT_EQ(read("fonts/cut.otf"), "new");
    // A single entry shows that no temporary file stays behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_ / "fonts"), {}), 1);
}

TEST_F(Generator, TextsAreMergedAndConflictsRefused) {
    // Covers a note, a blank line, a Windows line end and an empty value. Only the first equals
    // sign splits, a # inside a value is text, and a written \n becomes a line break.
    writeFile(folder_ / "texts/string/a.txt", "# note\n\nsum = a=b <&> #1\\n二\r\nsame = 1\nempty =\n");
    // The same key with the same value is a repeat, not a conflict.
    writeFile(folder_ / "texts/string/b.txt", "same=1");
    writeFile(folder_ / "UI/x.json", "{}");
    auto files = readHandWritten(folder_);
    // Keys come in byte order, capitals first. gameconfig.xml is made even though no text was
    // written for it.
    EXPECT_THAT(files, testing::ElementsAre(testing::Key("Language/string.xml"), testing::Pair("UI/x.json", "{}"),
                                            testing::Key("gameconfig.xml")));
    EXPECT_EQ(parsePropertyList(files["Language/string.xml"]),
              (Dictionary{{"sum", "a=b <&> #1\n二"}, {"same", "1"}, {"empty", ""}}));

    for (const char* bad : {"\nsame = 2", "\nno text"}) {
        writeFile(folder_ / "texts/string/b.txt", bad);
        EXPECT_THAT([&] { readHandWritten(folder_); }, ThrowsMessage<std::runtime_error>(HasSubstr("b.txt:2")));
    }
}

TEST_F(Generator, SoundsDecodeEvenlyLoudUnclippedAndSilentAtBothEnds) {
    art_.sound("quiet.mp3", fanfare().gain(0.01));
    art_.sound("loud.mp3", explosion().gain(50));
    art_.sound("voice.mp3", speech(Speaker::Man, "跟注"));
    art_.sound("music.mp3", music(1, 240));
    writeCatalog(art_, folder_);

    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Allowing no changes to the format makes SDL_mixer convert to mono floats at the generator's
    // rate, which is what lets the buffer be read as floats below.
    ASSERT_EQ(Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 1, 1024, nullptr, 0), 0);
    for (const SoundFile& sound : art_.sounds()) {
        SCOPED_TRACE(sound.name);
        Mix_Chunk* chunk = Mix_LoadWAV((folder_ / sound.name).c_str());
        ASSERT_TRUE(chunk) << Mix_GetError();
        const std::span samples(reinterpret_cast<const float*>(chunk->abuf), chunk->alen / sizeof(float));
        EXPECT_EQ(samples.size(), sound.clip.render().size()) << "padding would leave a gap in a loop";
        // The gains of 0.01 and 50 must both end up in this range, so the writer has to level each
        // sound.
        EXPECT_THAT(std::ranges::max(samples), AllOf(testing::Gt(0.2), testing::Lt(0.95)));
        EXPECT_NEAR(samples.front(), 0, 0.03);
        EXPECT_NEAR(samples.back(), 0, 0.03);
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    SDL_Quit();
}

}  // namespace
}  // namespace art
