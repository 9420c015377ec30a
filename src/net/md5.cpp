/*
 * Computes MD5 by the usual sequence of init, any number of updates, and final. The context
 * carries the chaining state, the block being filled and the byte count from one call to the next.
 * Final pads through the ordinary update and changes the context, so another digest needs a fresh
 * one.
 */
#include "net/md5.h"

#include <fmt/format.h>

#include <bit>

namespace game {
namespace {

/// floor(2^32 * |sin(i + 1)|) for each of the 64 steps.
constexpr std::array<std::uint32_t, 64> kSines = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
// One row for each round of 16 steps; within a round the four shifts repeat.
constexpr int kShifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};
// Padding stops here, leaving the last 8 bytes of a 64-byte block for the message length.
constexpr std::size_t kLengthOffset = 56;

void append(std::string& bytes, std::uint64_t number) {
    for (int shift = 0; shift < 64; shift += 8) bytes += static_cast<char>(number >> shift);
}

}  // namespace

std::string MD5::MD5Str(std::string_view text) {
    MD5Context context = MD5Init();
    MD5Update(context, text.substr(0, text.find('\0')));
    return fmt::format("{:02x}", fmt::join(MD5Final(context), ""));
}

MD5Context MD5::MD5Init() {
    return {{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476}, {}, 0};
}

void MD5::MD5Update(MD5Context& context, std::string_view bytes) {
    for (const char byte : bytes) {
        // The running length is also the write position: modulo 64 it starts over once a block is
        // full and transformed.
        context.block[context.length++ % context.block.size()] = static_cast<std::uint8_t>(byte);
        if (context.length % context.block.size() == 0) MD5Transform(context);
    }
}

MD5::Digest MD5::MD5Final(MD5Context& context) {
    // The 0x80 byte is added even when the text already ends at the offset. A text of 55 bytes
    // gets 1 byte of padding, but one of 56 gets 64 and so spills into a second block.
    std::string padding = "\x80";
    while ((context.length + padding.size()) % context.block.size() != kLengthOffset) padding += '\0';
    // The length, in bits, must be taken before the update below, which adds the padding to
    // context.length.
    append(padding, context.length * 8);
    MD5Update(context, padding);

    Digest digest{};
    // Least significant byte first: digest[5] is bits 8 to 15 of state[1].
    for (std::size_t i = 0; i < digest.size(); ++i) digest[i] = context.state[i / 4] >> (i % 4 * 8);
    return digest;
}

void MD5::MD5Transform(MD5Context& context) {
    std::array<std::uint32_t, 16> words{};
    for (std::size_t i = 0; i < context.block.size(); ++i) {
        words[i / 4] |= std::uint32_t{context.block[i]} << (i % 4 * 8);
    }

    // Copies, not references: the old state must survive the 64 steps to be added at the end.
    auto [a, b, c, d] = context.state;
    for (int step = 0; step < 64; ++step) {
        const int round = step / 16;
        std::uint32_t sum = a + kSines[step];
        switch (round) {
            case 0: sum += ((b & c) | (~b & d)) + words[step]; break;
            // Each round visits all 16 words in an order of its own: this one starts with words 1,
            // 6 and 11, the next with 5, 8 and 11.
            case 1: sum += ((d & b) | (~d & c)) + words[(5 * step + 1) % 16]; break;
            case 2: sum += (b ^ c ^ d) + words[(3 * step + 5) % 16]; break;
            default: sum += (c ^ (b | ~d)) + words[7 * step % 16]; break;
        }
        a = d;
        d = c;
        c = b;
        // b still holds its old value here, which c has just received; sum was formed before the
        // variables moved.
        b += std::rotl(sum, kShifts[round][step % 4]);
    }
    context.state = {context.state[0] + a, context.state[1] + b, context.state[2] + c, context.state[3] + d};
}

}  // namespace game
