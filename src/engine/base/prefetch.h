#pragma once

#include <cstddef>

namespace engine {

/// Asks for the first `bytes` of an object to be on their way into the cache, for a loop that reaches it shortly.
/// A frame walks thousands of nodes and actions; fetched one after the other, they would each wait for memory.
inline void prefetch(const void* object, std::size_t bytes) {
    constexpr std::size_t kCacheLine = 64;
    const auto* start = static_cast<const char*>(object);
    for (std::size_t offset = 0; offset < bytes; offset += kCacheLine) __builtin_prefetch(start + offset);
}

}  // namespace engine
