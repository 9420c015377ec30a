#pragma once

#include <cstdint>
#include <vector>

namespace art {

/// A colour with straight alpha, written as 0xRRGGBB.
struct Color {
    double r, g, b, a;

    constexpr Color(std::uint32_t rgb, double alpha = 1)
        : r((rgb >> 16) / 255.0), g((rgb >> 8 & 0xFF) / 255.0), b((rgb & 0xFF) / 255.0), a(alpha) {}

    constexpr Color alpha(double value) const {
        Color result = *this;
        result.a = value;
        return result;
    }

    /// This colour moved towards `other` by `share`, 0 to 1.
    constexpr Color mixed(Color other, double share) const {
        Color result = *this;
        result.r += (other.r - r) * share;
        result.g += (other.g - g) * share;
        result.b += (other.b - b) * share;
        return result;
    }
};

/// A flat colour, or a gradient of evenly spaced colours across whatever box is being painted.
struct Paint {
    enum class Kind { Vertical, Horizontal, Radial };

    std::vector<Color> colors;
    Kind kind = Kind::Vertical;

    Paint(Color color) : colors{color} {}
    Paint(std::uint32_t rgb) : Paint(Color(rgb)) {}
    Paint(Kind direction, std::vector<Color> stops) : colors(std::move(stops)), kind(direction) {}
};

/// From top to bottom.
inline Paint vertical(std::vector<Color> colors) {
    return {Paint::Kind::Vertical, std::move(colors)};
}

/// From left to right.
inline Paint horizontal(std::vector<Color> colors) {
    return {Paint::Kind::Horizontal, std::move(colors)};
}

/// From the centre to the ellipse that touches the box's sides.
inline Paint radial(std::vector<Color> colors) {
    return {Paint::Kind::Radial, std::move(colors)};
}

constexpr Color kWhite = 0xFFFFFF;
constexpr Color kBlack = 0x000000;
constexpr Color kBody = 0xFFF8E6;
constexpr Color kCaption = 0xE2C999;
constexpr Color kAmount = 0xFFE9A8;
constexpr Color kOutline = 0x2A0D08;
constexpr Color kGoldLight = 0xFFD86B;

/// The shades of one material, and the colour of lettering on it.
struct Hue {
    Color light, mid, dark;
    Color ink = kBody;

    Paint paint() const { return vertical({light, mid, dark}); }
};

constexpr Hue kGold{0xFFE391, 0xEFB64B, 0xD68A1E, 0x4A1A08};
constexpr Hue kGreen{0x4FC283, 0x1E8A5A, 0x0F5E38};
constexpr Hue kBlue{0x5A9FE0, 0x2A68AE, 0x17427E};
constexpr Hue kRed{0xDE5A50, 0xB02C2C, 0x7A141A};
constexpr Hue kPurple{0x9D6BDB, 0x63399F, 0x3C1F6E};
constexpr Hue kOrange{0xFFA552, 0xD9681E, 0x96400E};
constexpr Hue kTeal{0x4CC9C9, 0x17868E, 0x0C545E};
constexpr Hue kPink{0xF786B4, 0xC93F7C, 0x86204F};
constexpr Hue kWine{0x6A2638, 0x4A1826, 0x22090F};
constexpr Hue kSlate{0x5C6270, 0x343946, 0x181B24};
constexpr Hue kSilver{0xFFFFFF, 0xCDD3DC, 0x8D96A5, 0x2C3240};

/// The metal of rims and titles.
inline Paint gold() {
    return vertical({0xFFF3C4, 0xF2C65B, 0xB9822A});
}

}  // namespace art
