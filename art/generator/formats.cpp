#include "generator/formats.h"

#include <fmt/format.h>
#include <lame/lame.h>
#include <png.h>
#include <unistd.h>

#include <fstream>
#include <mutex>
#include <pugixml.hpp>
#include <sstream>

namespace art {
namespace {

constexpr int kKilobitsPerSecond = 80;
constexpr int kFastEncoding = 7;

using Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

Encoder makeEncoder() {
    static std::mutex sharedTables;  // Setting an encoder up fills tables that all encoders share.
    const std::lock_guard lock(sharedTables);
    Encoder lame(lame_init(), lame_close);
    lame_set_num_channels(lame.get(), 1);
    lame_set_mode(lame.get(), MONO);
    lame_set_in_samplerate(lame.get(), kSampleRate);
    lame_set_out_samplerate(lame.get(), kSampleRate);
    lame_set_brate(lame.get(), kKilobitsPerSecond);
    lame_set_quality(lame.get(), kFastEncoding);
    if (lame_init_params(lame.get()) < 0) throw std::runtime_error("cannot start the MP3 encoder");
    return lame;
}

}  // namespace

std::string encodePng(const Image& image) {
    const auto [w, h] = image.size();
    std::vector<std::uint8_t> rgba(4 * w * h);
    const std::uint32_t* pixel = &image.pixel(0, 0);
    for (size_t at = 0; at < rgba.size(); at += 4, ++pixel) {
        const std::uint32_t alpha = *pixel >> 24;
        if (alpha == 0) continue;
        for (int channel = 0; channel < 3; ++channel) {
            const std::uint32_t value = *pixel >> (16 - 8 * channel) & 0xFF;
            rgba[at + channel] = alpha == 255 ? value : std::min(255u, (value * 255 + alpha / 2) / alpha);
        }
        rgba[at + 3] = alpha;
    }

    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(w),
                  .height = static_cast<png_uint_32>(h),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(length, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &length, 0, rgba.data(), 0, nullptr)) {
        throw std::runtime_error(png.message);
    }
    bytes.resize(length);
    return bytes;
}

std::string encodeMp3(const Samples& samples) {
    const Encoder lame = makeEncoder();
    std::string bytes(samples.size() * 5 / 4 + 14400, '\0');  // The encoder's worst case.
    auto* out = reinterpret_cast<unsigned char*>(bytes.data());
    const int body =
        lame_encode_buffer_ieee_float(lame.get(), samples.data(), samples.data(), samples.size(), out, bytes.size());
    const int tail = body < 0 ? body : lame_encode_flush(lame.get(), out + body, bytes.size() - body);
    if (tail < 0) throw std::runtime_error("cannot encode the MP3");

    // The first frame tells a player how much padding to drop, so that a loop has no gap.
    lame_get_lametag_frame(lame.get(), out, bytes.size());
    bytes.resize(body + tail);
    return bytes;
}

std::string encodePropertyList(const Dictionary& entries) {
    pugi::xml_document document;
    pugi::xml_node dict = document.append_child("plist").append_child("dict");
    for (const auto& [key, value] : entries) {
        dict.append_child("key").text() = key.c_str();
        dict.append_child("string").text() = value.c_str();
    }
    std::ostringstream xml;
    document.save(xml, "  ");
    return xml.str();
}

void writeFile(const std::filesystem::path& path, const std::string& content) {
    std::filesystem::create_directories(path.parent_path());
    // A game started from these resources keeps its fonts and pictures mapped while it runs. Written over in place,
    // they would change under it; a new file put in their place leaves it what it opened.
    std::filesystem::path fresh = path;
    fresh += fmt::format(".{}.new", getpid());
    {
        std::ofstream file(fresh, std::ios::binary);
        if (!(file << content << std::flush)) throw std::runtime_error("cannot write " + path.string());
    }
    std::filesystem::rename(fresh, path);
}

}  // namespace art
