/*
 * Loads the hand-written resources into memory, keyed by name, and writes nothing itself.
 * readHandWritten() first makes the two XML files from readDictionary(), then adds the remaining
 * files byte for byte. Conflicting keys and names throw instead of one replacing the other.
 */
#include "generator/hand_written.h"

#include <fmt/format.h>

#include <fstream>
#include <set>
#include <sstream>

namespace art {
namespace {

namespace fs = std::filesystem;

std::set<fs::path> filesBelow(const fs::path& folder) {
    std::set<fs::path> files;
    // A missing folder counts as an empty one; the iterator would throw.
    if (!fs::exists(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.insert(entry.path());
    }
    return files;
}

std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(file), {}};
}

std::string trimmed(const std::string& text) {
    constexpr const char* kBlank = " \t\r";
    const size_t first = text.find_first_not_of(kBlank);
    // "  ab " has its first letter at 2 and its last at 3, so two characters are kept.
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

std::string withLineBreaks(std::string text) {
    // Turns a backslash followed by an n, as typed in the file, into one real line break.
    for (size_t at; (at = text.find("\\n")) != text.npos;) text.replace(at, 2, "\n");
    return text;
}

}  // namespace

Dictionary readDictionary(const fs::path& folder) {
    Dictionary entries;
    for (const fs::path& path : filesBelow(folder)) {
        std::istringstream lines(readFile(path));
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            ++number;
            line = trimmed(line);
            if (line.empty() || line.starts_with('#')) continue;

            const std::string place = fmt::format("{}:{}", path.string(), number);
            const size_t equals = line.find('=');
            // The first equals sign splits the line, so "a = b=c" gives the text "b=c". An empty
            // text is allowed, an empty key is not.
            if (equals == line.npos || equals == 0) throw std::runtime_error(place + ": expected \"key = text\"");
            const std::string key = trimmed(line.substr(0, equals));
            const std::string text = withLineBreaks(trimmed(line.substr(equals + 1)));
            // emplace() leaves an existing entry alone and returns it, so repeating a key with the
            // same text passes.
            if (entries.emplace(key, text).first->second != text) {
                throw std::runtime_error(fmt::format("{}: \"{}\" already has another text", place, key));
            }
        }
    }
    return entries;
}

std::map<std::string, std::string> readHandWritten(const fs::path& source) {
    std::map<std::string, std::string> files{
        {"Language/string.xml", encodePropertyList(readDictionary(source / "texts/string"))},
        {"gameconfig.xml", encodePropertyList(readDictionary(source / "texts/gameconfig"))}};
    for (const fs::path& path : filesBelow(source)) {
        const std::string name = path.lexically_relative(source);
        // Skips everything below texts/, also what lies outside the two folders merged above.
        if (name.starts_with("texts/")) continue;
        if (!files.emplace(name, readFile(path)).second) throw std::runtime_error(name + ": is made from texts/");
    }
    return files;
}

}  // namespace art
