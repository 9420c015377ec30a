#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

struct MD5Context {
    std::array<std::uint32_t, 4> state;
    std::array<std::uint8_t, 64> block;
    std::uint64_t length;  ///< Bytes taken so far.
};

/// The MD5 message digest of RFC 1321, which the web API signs with.
class MD5 {
public:
    using Digest = std::array<std::uint8_t, 16>;

    /// The digest of the text up to its first zero byte, as 32 lowercase hexadecimal digits.
    static std::string MD5Str(std::string_view text);

    static MD5Context MD5Init();
    static void MD5Update(MD5Context& context, std::string_view bytes);
    static Digest MD5Final(MD5Context& context);

private:
    static void MD5Transform(MD5Context& context);
};

}  // namespace game
