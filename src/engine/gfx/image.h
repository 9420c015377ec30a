#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace engine {

/// Pixels in memory: red, green, blue and alpha bytes, with the colours multiplied by the alpha; top row first.
struct Image {
    /// A picture with a longer side is refused before it is decoded.
    static constexpr int kLongestSide = 8192;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    /// The size that the start of a PNG or JPEG file states, if it is a sane one.
    static std::optional<Size> measure(std::string_view bytes);
    /// Decodes a PNG or a JPEG, whichever the content is.
    static std::optional<Image> decode(std::string_view bytes);

    Color colorAt(int x, int y) const;
    /// For opaque pictures, such as a capture of the screen.
    bool savePng(const std::filesystem::path& path) const;
    bool saveJpeg(const std::filesystem::path& path) const;
};

}  // namespace engine
