#include "core/checked.h"

#include <cctype>

namespace game {
namespace {

constexpr std::size_t kMaxFileName = 120;

/// All between "://" and the path, in lower case. A user name stays in it, so "trusted@elsewhere" matches nothing.
std::string authority(std::string_view url) {
    url.remove_prefix(url.find("://") + 3);
    std::string text(url.substr(0, url.find_first_of("/?#")));
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

std::string safeFileName(std::string_view name) {
    std::string safe(name.substr(0, kMaxFileName));
    for (char& c : safe) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-') c = '_';
    }
    return safe.empty() || safe.front() == '.' ? '_' + safe : safe;
}

bool isWebAddress(std::string_view url) {
    return (url.starts_with("http://") || url.starts_with("https://")) && !authority(url).empty();
}

bool sameHost(std::string_view url, std::string_view other) {
    return isWebAddress(url) && isWebAddress(other) && authority(url) == authority(other);
}

}  // namespace game
