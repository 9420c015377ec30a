#include "engine/gfx/image.h"

#include <SDL_image.h>

#include <memory>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

unsigned bigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
    unsigned value = 0;
    if (at + length > bytes.size()) return 0;
    for (const unsigned char byte : bytes.substr(at, length)) value = value << 8 | byte;
    return value;
}

Size jpegSize(std::string_view bytes) {
    for (std::size_t at = 2; bigEndian(bytes, at, 1) == 0xFF; at += 2 + bigEndian(bytes, at + 2, 2)) {
        const unsigned marker = bigEndian(bytes, at + 1, 1);
        const bool startsFrame = marker >= 0xC0 && marker <= 0xC2;
        if (startsFrame) return {bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
    }
    return {};
}

Size statedSize(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG")) return {bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
    return bytes.starts_with("\xFF\xD8") ? jpegSize(bytes) : Size{};
}

Surface opaqueView(const Image& image) {
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()), image.width,
                                               image.height, 32, 4 * image.width, SDL_PIXELFORMAT_XBGR8888),
            &SDL_FreeSurface};
}

}  // namespace

std::optional<Size> Image::measure(std::string_view bytes) {
    const Size size = statedSize(bytes);
    if (size.empty() || size.width > kLongestSide || size.height > kLongestSide) return std::nullopt;
    return size;
}

std::optional<Image> Image::decode(std::string_view bytes) {
    // Decoding runs on several threads, and SDL_image would otherwise set itself up on each.
    [[maybe_unused]] static const int formats = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    if (!measure(bytes)) return std::nullopt;
    Surface surface{IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE),
                    &SDL_FreeSurface};
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;

    const auto* first = static_cast<const std::uint8_t*>(surface->pixels);
    Image image{surface->w, surface->h, {first, first + 4ul * surface->w * surface->h}};
    for (std::uint8_t *pixel = image.pixels.data(), *end = pixel + image.pixels.size(); pixel != end; pixel += 4) {
        if (pixel[3] == 255) continue;
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
    }
    return image;
}

Color Image::colorAt(int x, int y) const {
    const std::size_t at = 4ul * (y * width + x);
    return {pixels.at(at), pixels.at(at + 1), pixels.at(at + 2)};
}

bool Image::savePng(const std::filesystem::path& path) const {
    return IMG_SavePNG(opaqueView(*this).get(), path.c_str()) == 0;
}

bool Image::saveJpeg(const std::filesystem::path& path) const {
    constexpr int kQuality = 90;
    return IMG_SaveJPG(opaqueView(*this).get(), path.c_str(), kQuality) == 0;
}

}  // namespace engine
