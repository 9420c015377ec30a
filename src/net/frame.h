#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace game {

constexpr std::size_t kFrameHeaderSize = 4;
constexpr std::size_t kMaxFrameBody = 65536;

/// The body behind its length, four bytes, least significant first.
std::string makeFrame(std::string_view body);

/// Cuts a stream into frame bodies, however its bytes arrive.
class FrameReader {
public:
    /// Hands over each body that these bytes complete. False when a header carries a length outside 1 to
    /// kMaxFrameBody, after which the stream is beyond repair.
    bool feed(std::string_view bytes, const std::function<void(std::string)>& onBody);
    /// Whether the header of the next frame is whole, and its body still awaited.
    bool readingBody() const { return unread_.size() >= kFrameHeaderSize; }

private:
    std::string unread_;
};

}  // namespace game
