/*
 * Turns PNG and JPEG bytes into RGBA pixels with premultiplied alpha, and writes such pixels to
 * files without their alpha. Decoding first reads the size that the header states, so that a
 * picture that is too large is refused before memory is taken for it, and then picks the codec by
 * the leading bytes. libpng reports failure by its return values, libjpeg by a jump back into the
 * function that called it; both end as an empty optional or false.
 */
#include "engine/gfx/image.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <memory>

// libjpeg's header needs the declarations of stdio before it.
#include <jpeglib.h>

namespace engine {
namespace {

unsigned bigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
    unsigned value = 0;
    // Reading past the end gives 0, which ends the walk in jpegSize and makes a truncated header's
    // size empty.
    if (at + length > bytes.size()) return 0;
    for (const unsigned char byte : bytes.substr(at, length)) value = value << 8 | byte;
    return value;
}

Size jpegSize(std::string_view bytes) {
    // Starts after the two opening bytes. A segment's length counts itself but not its two marker
    // bytes: one of length 16 at 2 is followed by the next at 20. A length of 0 still moves on by
    // 2, so the walk ends.
    for (std::size_t at = 2; bigEndian(bytes, at, 1) == 0xFF; at += 2 + bigEndian(bytes, at + 2, 2)) {
        const unsigned marker = bigEndian(bytes, at + 1, 1);
        const bool startsFrame = marker >= 0xC0 && marker <= 0xC2;
        // After the marker come two bytes of length and one of precision, then the height before
        // the width.
        if (startsFrame) return {bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
    }
    return {};
}

Size statedSize(std::string_view bytes) {
    // The width follows the 8 bytes of signature and the 8 of the first chunk's length and type.
    if (bytes.starts_with("\x89PNG")) return {bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
    return bytes.starts_with("\xFF\xD8") ? jpegSize(bytes) : Size{};
}

std::optional<Image> decodePng(std::string_view bytes) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
    // Set between the two calls: the first fills in the file's own format, the second converts to
    // this one, and PNG_IMAGE_SIZE depends on it.
    png.format = PNG_FORMAT_RGBA;
    Image image{static_cast<int>(png.width), static_cast<int>(png.height)};
    image.pixels.resize(PNG_IMAGE_SIZE(png));
    const bool read = png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr);
    png_image_free(&png);
    return read ? std::optional{std::move(image)} : std::nullopt;
}

/// libjpeg ends the process on an error unless it is given a way out.
struct JpegErrors {
    // Must stay the first member: leave casts libjpeg's pointer to it back to the whole struct.
    jpeg_error_mgr manager;
    std::jmp_buf exit;

    static void leave(j_common_ptr codec) { std::longjmp(reinterpret_cast<JpegErrors*>(codec->err)->exit, 1); }
    // Warnings are dropped, so only errors that libjpeg calls fatal fail a decode.
    static void quiet(j_common_ptr /*codec*/, int /*level*/) {}

    jpeg_error_mgr* use() {
        // Fills in every handler, so the two replacements have to come after it.
        jpeg_std_error(&manager);
        manager.error_exit = &leave;
        manager.emit_message = &quiet;
        return &manager;
    }
};

// Only objects without destructors live between the jump's two ends.
bool decodeJpegInto(std::string_view bytes, Image& image) {
    jpeg_decompress_struct codec{};
    JpegErrors errors;
    codec.err = errors.use();
    // Returns 0 when first called, and 1 when leave jumps here. The codec starts zeroed, so
    // destroying it works even if creating it failed.
    if (setjmp(errors.exit)) {
        jpeg_destroy_decompress(&codec);
        return false;
    }
    jpeg_create_decompress(&codec);
    jpeg_mem_src(&codec, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&codec, TRUE);
    // Reading the header chooses a default, so this comes after it and before decompression
    // starts. The alpha is filled with 255.
    codec.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&codec);
    image.width = static_cast<int>(codec.output_width);
    image.height = static_cast<int>(codec.output_height);
    image.pixels.resize(4ul * image.width * image.height);
    while (codec.output_scanline < codec.output_height) {
        JSAMPROW row = image.pixels.data() + 4ul * image.width * codec.output_scanline;
        jpeg_read_scanlines(&codec, &row, 1);
    }
    jpeg_finish_decompress(&codec);
    jpeg_destroy_decompress(&codec);
    return true;
}

bool encodeJpeg(const Image& image, std::FILE* file, int quality) {
    jpeg_compress_struct codec{};
    JpegErrors errors;
    codec.err = errors.use();
    if (setjmp(errors.exit)) {
        jpeg_destroy_compress(&codec);
        return false;
    }
    jpeg_create_compress(&codec);
    jpeg_stdio_dest(&codec, file);
    codec.image_width = image.width;
    codec.image_height = image.height;
    codec.input_components = 4;
    // The fourth byte of each pixel is skipped, as JPEG has no alpha.
    codec.in_color_space = JCS_EXT_RGBX;
    // Needs the input colour space, and resets the quality, hence its place between the two.
    jpeg_set_defaults(&codec);
    jpeg_set_quality(&codec, quality, TRUE);
    jpeg_start_compress(&codec, TRUE);
    while (codec.next_scanline < codec.image_height) {
        auto* row = const_cast<JSAMPROW>(image.pixels.data() + 4ul * image.width * codec.next_scanline);
        jpeg_write_scanlines(&codec, &row, 1);
    }
    jpeg_finish_compress(&codec);
    jpeg_destroy_compress(&codec);
    return true;
}

}  // namespace

std::optional<Size> Image::measure(std::string_view bytes) {
    const Size size = statedSize(bytes);
    // An unknown format has an empty size and is refused too; a side of exactly kLongestSide
    // passes.
    if (size.empty() || size.width > kLongestSide || size.height > kLongestSide) return std::nullopt;
    return size;
}

std::optional<Image> Image::decode(std::string_view bytes) {
    if (!measure(bytes)) return std::nullopt;
    std::optional<Image> image;
    if (bytes.starts_with("\x89PNG")) {
        image = decodePng(bytes);
    } else if (Image jpeg; decodeJpegInto(bytes, jpeg)) {
        image = std::move(jpeg);
    }
    if (!image || image->pixels.size() != 4ul * image->width * image->height) return std::nullopt;

    for (std::uint8_t *pixel = image->pixels.data(), *end = pixel + image->pixels.size(); pixel != end; pixel += 4) {
        if (pixel[3] == 255) continue;
        // Adding 127 rounds to the nearest: 255 at alpha 128 gives 32767 / 255 = 128. Opaque
        // pixels would not change, so they are skipped.
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
    }
    return image;
}

Color Image::colorAt(int x, int y) const {
    // Needs x below the width: a greater one lands in a later row, and at() throws only beyond the
    // whole buffer.
    const std::size_t at = 4ul * (y * width + x);
    return {pixels.at(at), pixels.at(at + 1), pixels.at(at + 2)};
}

bool Image::savePng(const std::filesystem::path& path) const {
    std::vector<std::uint8_t> opaque;
    opaque.reserve(3 * pixels.size() / 4);
    // Copies three bytes of every four. Premultiplied colours thus come out as if laid over black.
    for (std::size_t at = 0; at + 3 < pixels.size(); at += 4) opaque.insert(opaque.end(), &pixels[at], &pixels[at + 3]);
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = width;
    png.height = height;
    png.format = PNG_FORMAT_RGB;
    return png_image_write_to_file(&png, path.c_str(), 0, opaque.data(), 0, nullptr) != 0;
}

bool Image::saveJpeg(const std::filesystem::path& path) const {
    constexpr int kQuality = 90;
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> file{std::fopen(path.c_str(), "wb"), &std::fclose};
    // Flushed here because the result of fclose is lost in the deleter, and a failed write should
    // return false.
    return file && encodeJpeg(*this, file.get(), kQuality) && std::fflush(file.get()) == 0;
}

}  // namespace engine
