/*
 * Decodes a picture, shrinks it if its longer side is over the limit, and moves the finished JPEG
 * into place. Pixels are averaged in memory, and the target path is touched only by the closing
 * rename.
 */
#include "host/desktop/picture_import.h"

#include "core/prelude.h"

namespace game {
namespace {

constexpr int kChannels = 4;

/// Each new pixel is the mean of the old ones that it covers.
Image scaledDown(const Image& image, int longestSide) {
    const int side = std::max(image.width, image.height);
    if (side <= longestSide) return image;

    // Integer division could make a thin side 0, hence the floor of 1: 4000x2 with a limit of 1000
    // gives 1000x1.
    Image small{std::max(1, image.width * longestSide / side), std::max(1, image.height * longestSide / side), {}};
    std::vector<std::array<unsigned, kChannels + 1>> sums(static_cast<std::size_t>(small.width) * small.height);
    const std::uint8_t* byte = image.pixels.data();
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // The old position picks the new pixel: from width 4000 to 1000, x = 3999 falls into
            // column 999. The last element of a sum counts its pixels.
            auto& sum = sums[y * small.height / image.height * small.width + x * small.width / image.width];
            for (int channel = 0; channel < kChannels; ++channel) sum[channel] += *byte++;
            ++sum.back();
        }
    }
    for (const auto& sum : sums) {
        for (int channel = 0; channel < kChannels; ++channel) small.pixels.push_back(sum[channel] / sum.back());
    }
    return small;
}

}  // namespace

bool importPicture(const files::Path& source, const files::Path& target, int longestSide) {
    const auto image = Image::decode(files::read(source.string()).value_or(""));
    if (!image) return false;

    std::error_code error;
    std::filesystem::create_directories(target.parent_path(), error);
    // Written beside the target, so a failed save leaves an earlier picture there whole.
    const files::Path unfinished = target.string() + ".part";
    if (!scaledDown(*image, longestSide).saveJpeg(unfinished)) return false;
    std::filesystem::rename(unfinished, target, error);
    pictures::forget(target.string());
    return !error;
}

}  // namespace game
