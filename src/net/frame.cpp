/*
 * Puts bodies into length-prefixed frames and takes them out again. The reader keeps an incomplete
 * tail between calls, so a header or a body may be split at any byte.
 */
#include "net/frame.h"

namespace game {
namespace {

std::size_t bodyLength(std::string_view header) {
    std::size_t length = 0;
    for (std::size_t i = 0; i < kFrameHeaderSize; ++i) {
        // The bytes 2C 01 00 00 give 44 + (1 << 8) = 300.
        length |= std::size_t{static_cast<unsigned char>(header[i])} << (8 * i);
    }
    return length;
}

}  // namespace

std::string makeFrame(std::string_view body) {
    std::string frame;
    for (std::size_t i = 0; i < kFrameHeaderSize; ++i) frame += static_cast<char>(body.size() >> (8 * i));
    return frame.append(body);
}

bool FrameReader::feed(std::string_view bytes, const std::function<void(std::string)>& onBody) {
    std::string_view rest = unread_.append(bytes);
    while (rest.size() >= kFrameHeaderSize) {
        const std::size_t length = bodyLength(rest);
        // Tested before the body is awaited, so a bad length is refused as soon as its header is
        // whole.
        if (length == 0 || length > kMaxFrameBody) return false;
        if (rest.size() < kFrameHeaderSize + length) break;
        onBody(std::string(rest.substr(kFrameHeaderSize, length)));
        rest.remove_prefix(kFrameHeaderSize + length);
    }
    // Erased only after the loop, because rest points into unread_; for the same reason onBody
    // must not feed this reader.
    unread_.erase(0, unread_.size() - rest.size());
    return true;
}

}  // namespace game
