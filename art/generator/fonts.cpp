/*
 * Cuts an installed font down to the characters that a set of text files uses. writeFonts()
 * gathers the characters once and then, for each weight, lets fontconfig find the face, HarfBuzz
 * subset it and writeFile() store the bytes. A failure at any of these steps throws, and by then
 * the file of an earlier weight may already be written.
 */
#include "generator/fonts.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <hb-subset.h>

#include <array>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include "generator/formats.h"

namespace art {
namespace {

namespace fs = std::filesystem;

// Compared with path::extension(), so the dot belongs here and case counts: "a.TXT" is not read.
constexpr std::array kTextExtensions{".json", ".xml", ".txt", ".plist", ".cpp", ".h"};
/// The text layout measures a Chinese line by this sentence; were it not all here, the whole font would be opened.
constexpr const char* kLanguageSample = "我能吞下玻璃而不伤身体。";

/// The code points of UTF-8 text; a broken sequence is passed over.
void collectCodePoints(std::string_view text, std::set<char32_t>& into) {
    // The loop has no step of its own: the body moves on by one whole sequence, or by one byte
    // after a broken one.
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The high bits of the first byte give the length: 0xE6 >> 4 is 14, so three bytes. A
        // continuation byte such as 0x88 matches nothing and gives 0.
        const int length = lead < 0x80 ? 1 : lead >> 5 == 6 ? 2 : lead >> 4 == 14 ? 3 : lead >> 3 == 30 ? 4 : 0;
        if (length == 0 || i + length > text.size()) {
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the first byte, and each further byte adds six: E6 88
        // 91 goes 0x6, 0x188, 0x6211. A single byte is taken whole, as the mask 0x3F would turn
        // 'A' (0x41) into 1.
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) point = point << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        into.insert(point);
        i += length;
    }
}

bool isText(const fs::path& file) {
    return std::ranges::find(kTextExtensions, file.extension()) != kTextExtensions.end();
}

std::set<char32_t> charactersOf(const std::vector<fs::path>& roots) {
    std::set<char32_t> characters;
    for (char32_t printable = 0x20; printable < 0x7F; ++printable) characters.insert(printable);
    collectCodePoints(kLanguageSample, characters);
    // A root that does not exist makes the iterator throw.
    for (const fs::path& root : roots) {
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file() || !isText(entry.path())) continue;
            std::ostringstream content;
            content << std::ifstream(entry.path(), std::ios::binary).rdbuf();
            collectCodePoints(content.str(), characters);
        }
    }
    return characters;
}

struct FontFile {
    fs::path path;
    int index = 0;
};

/// Where fontconfig keeps that face; the same family must be installed, not a look-alike.
FontFile installedFace(const char* family, int weight) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pattern, FC_WEIGHT, weight);
    // Both substitutions must come before the match: they apply the user's configuration and fill
    // in what the pattern leaves open.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> match{FcFontMatch(nullptr, pattern, &result),
                                                                  &FcPatternDestroy};
    FcPatternDestroy(pattern);

    FcChar8* found = nullptr;
    FcChar8* file = nullptr;
    int index = 0;
    // FcFontMatch() returns the nearest font rather than none, so the family it found is compared
    // with the one asked for.
    if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &found) != FcResultMatch ||
        std::string_view(reinterpret_cast<const char*>(found)) != family ||
        FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
        throw std::runtime_error(fmt::format("the font {} is not installed", family));
    }
    // One file can hold several faces; the index says which, and stays 0 if the match names none.
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    // The strings belong to the match, so the path is copied before that is destroyed.
    return {reinterpret_cast<const char*>(file), index};
}

std::string subset(const FontFile& font, const std::set<char32_t>& characters) {
    hb_blob_t* file = hb_blob_create_from_file_or_fail(font.path.c_str());
    if (!file) throw std::runtime_error(fmt::format("{}: cannot be read", font.path.string()));
    hb_face_t* face = hb_face_create(file, font.index);
    // The face holds its own reference to the blob.
    hb_blob_destroy(file);

    hb_subset_input_t* input = hb_subset_input_create_or_fail();
    hb_set_t* wanted = hb_subset_input_unicode_set(input);
    for (const char32_t point : characters) hb_set_add(wanted, point);
    hb_face_t* cut = hb_subset_or_fail(face, input);
    // Input and face are released before the check, so the throw below leaks neither.
    hb_subset_input_destroy(input);
    hb_face_destroy(face);
    if (!cut) throw std::runtime_error(fmt::format("{}: cannot be cut down", font.path.string()));

    hb_blob_t* bytes = hb_face_reference_blob(cut);
    unsigned length = 0;
    const char* data = hb_blob_get_data(bytes, &length);
    // Copies the bytes with their length, since a font contains zeros, before their owner is
    // released.
    std::string content(data, length);
    hb_blob_destroy(bytes);
    hb_face_destroy(cut);
    return content;
}

}  // namespace

std::vector<std::string> writeFonts(const std::vector<fs::path>& textRoots, const fs::path& out) {
    struct Cut {
        const char* name;
        int weight;
    };
    constexpr std::array kCuts{Cut{"fonts/hall-sans-regular.otf", FC_WEIGHT_REGULAR},
                               Cut{"fonts/hall-sans-bold.otf", FC_WEIGHT_BOLD}};
    const std::set<char32_t> characters = charactersOf(textRoots);
    std::vector<std::string> written;
    for (const Cut& cut : kCuts) {
        writeFile(out / cut.name, subset(installedFace("Noto Sans CJK SC", cut.weight), characters));
        written.emplace_back(cut.name);
    }
    return written;
}

}  // namespace art
