/*
 * Loads the blocked words once, on the first isShield call, and masks every later text in place
 * with that same filter.
 */
#include "core/word_filter.h"

#include "core/utils.h"
#include "engine/base/files.h"
#include "engine/base/log.h"

namespace game {
namespace {

constexpr const char* kWordList = "blocked_words.txt";

std::string shippedWords() {
    const auto list = engine::files::read(kWordList);
    // Without the list the filter holds no words and masks nothing.
    if (!list) engine::reportMissing("word list", kWordList);
    return list.value_or("");
}

}  // namespace

WordFilter::WordFilter(std::string_view list) {
    for (std::string& line : Utils::splitStr(list, "\n")) {
        // Stripped before the empty test, since an empty word would match at every position and
        // keep mask looping.
        if (line.ends_with('\r')) line.pop_back();
        if (!line.empty() && line.front() != '#' && line.front() != '*') shieldWords.push_back(std::move(line));
    }
}

bool WordFilter::mask(std::string& text) const {
    bool found = false;
    for (const std::string& word : shieldWords) {
        // The search resumes behind the new "*": "abab" with the word "ab" gives "**".
        for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
            text.replace(at, word.size(), "*");
            found = true;
        }
    }
    return found;
}

bool Utils::isShield(std::string& text) {
    static const WordFilter filter(shippedWords());
    return filter.mask(text);
}

}  // namespace game
