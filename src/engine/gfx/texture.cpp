#include "engine/gfx/texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

#include "engine/base/clock.h"

namespace engine {
namespace {

constexpr double kBudgetBytes = 32 << 20;
/// A texture drawn in this frame or within this time is in use, whatever the budget says. It is time and not a count
/// of frames, for frames are drawn only when the screen changes: after a still spell, or when a screenshot is the
/// only frame drawn, the last sixty frames may span hours and hold every screen's pictures.
constexpr std::chrono::seconds kTimeInUse{2};

struct Device {
    std::vector<Texture*> loaded;
    double bytes = 0;
    std::uint64_t frame = 0;
};

Device& device() {
    static auto* const instance = new Device;
    return *instance;
}

/// The side of the blocks whose opacity a texture keeps.
constexpr int kOpaqueBlock = 8;

int blocksOver(int pixels) {
    return (pixels + kOpaqueBlock - 1) / kOpaqueBlock;
}

std::vector<bool> opaqueBlocksOf(const Image& image) {
    const int columns = blocksOver(image.width);
    std::vector<bool> opaque(static_cast<std::size_t>(columns) * blocksOver(image.height), true);
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* alpha = &image.pixels[4 * static_cast<std::size_t>(y) * image.width + 3];
        for (int x = 0; x < image.width; ++x, alpha += 4) {
            if (*alpha != 255) opaque[static_cast<std::size_t>(y / kOpaqueBlock) * columns + x / kOpaqueBlock] = false;
        }
    }
    return opaque;
}

float bytesOf(const Texture& texture) {
    return 4 * texture.size().width * texture.size().height;
}

}  // namespace

Texture::Texture(Size size, Source source, Thread thread) : size_(size), source_(std::move(source)), thread_(thread) {}

Texture::~Texture() {
    unload();
}

void Texture::prepare() {
    constexpr float kBytesWorthAThread = 128 << 10;
    if (isLoaded() || broken_ || pixels_.valid()) return;
    const bool aside = thread_ == Thread::Any && bytesOf(*this) >= kBytesWorthAThread;
    pixels_ = std::async(aside ? std::launch::async : std::launch::deferred, source_);
}

void Texture::markUsed() {
    lastBound_ = device().frame;
    lastBoundAt_ = wall_clock::now();
}

// A single pixel is sampled the same however it is filtered, and the nearest is the cheaper for the driver.
bool Texture::bind(bool nearest) {
    markUsed();
    nearest = nearest || (size_.width == 1 && size_.height == 1);
    if (isLoaded()) {
        glBindTexture(GL_TEXTURE_2D, name_);
        if (nearest != nearest_) sampleNearest(nearest);
        return true;
    }

    prepare();
    const auto image = broken_ ? std::nullopt : pixels_.get();
    broken_ = !image;
    if (!image) return false;
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    sampleNearest(nearest);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image->width, image->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image->pixels.data());
    if (image->width == size_.width && image->height == size_.height) opaqueBlocks_ = opaqueBlocksOf(*image);
    device().loaded.push_back(this);
    device().bytes += bytesOf(*this);
    return true;
}

void Texture::sampleNearest(bool nearest) {
    nearest_ = nearest;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, nearest ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, nearest ? GL_NEAREST : GL_LINEAR);
}

bool Texture::isOpaqueWithin(const Rect& area) const {
    if (opaqueBlocks_.empty()) return false;
    const int width = static_cast<int>(size_.width);
    const int height = static_cast<int>(size_.height);
    const int left = static_cast<int>(std::floor(area.x));
    const int top = static_cast<int>(std::floor(area.y));
    const int right = static_cast<int>(std::ceil(area.right()));
    const int bottom = static_cast<int>(std::ceil(area.top()));
    if (left < 0 || top < 0 || right > width || bottom > height || right <= left || bottom <= top) return false;
    const int columns = blocksOver(width);
    for (int row = top / kOpaqueBlock; row <= (bottom - 1) / kOpaqueBlock; ++row) {
        for (int column = left / kOpaqueBlock; column <= (right - 1) / kOpaqueBlock; ++column) {
            if (!opaqueBlocks_[static_cast<std::size_t>(row) * columns + column]) return false;
        }
    }
    return true;
}

void Texture::unload() {
    if (!isLoaded()) return;
    opaqueBlocks_.clear();
    glDeleteTextures(1, &name_);
    name_ = 0;
    std::erase(device().loaded, this);
    device().bytes -= bytesOf(*this);
}

void Texture::trim() {
    const auto now = wall_clock::now();
    while (device().bytes > kBudgetBytes) {
        Texture* stalest = *std::ranges::min_element(device().loaded, {}, &Texture::lastBound_);
        // A clock set back makes the age negative; such a texture is not taken for one in use.
        const auto age = now - stalest->lastBoundAt_;
        const bool inUse = stalest->lastBound_ == device().frame || (age >= age.zero() && age < kTimeInUse);
        if (inUse) break;
        stalest->unload();
    }
    ++device().frame;
}

Texture::Usage Texture::usage() {
    return {static_cast<int>(device().loaded.size()), device().bytes};
}

void Texture::unloadAll() {
    while (!device().loaded.empty()) device().loaded.back()->unload();
}

}  // namespace engine
