#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>

// Checks for the numbers and names that come from a server or a player.

namespace game {

/// The element of an array, vector or map, or null when there is none: `if (auto* seat = lookup(seats, id)) ...`
template <class Container>
auto* lookup(Container& items, std::int64_t index) {
    if constexpr (requires { typename Container::mapped_type; }) {
        const auto found = items.find(static_cast<typename Container::key_type>(index));
        return found != items.end() ? &found->second : nullptr;
    } else {
        return index >= 0 && index < std::ssize(items) ? &items[index] : nullptr;
    }
}

/// A 64-bit sum as the nearest int.
constexpr int saturate(std::int64_t sum) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max()));
}

/// Adds without overflowing.
constexpr void addTo(int& total, std::int64_t amount) {
    total = saturate(total + amount);
}

/// The name as a plain file name, which cannot leave its folder: anything unusual in it becomes "_".
std::string safeFileName(std::string_view name);

/// Whether this is an http or https address.
bool isWebAddress(std::string_view url);
/// Whether two web addresses name the same host and port.
bool sameHost(std::string_view url, std::string_view other);

}  // namespace game
