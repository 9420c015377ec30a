#include "engine/gfx/texture.h"

#include <GLES2/gl2.h>

#include <algorithm>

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

bool Texture::bind() {
    markUsed();
    if (isLoaded()) {
        glBindTexture(GL_TEXTURE_2D, name_);
        return true;
    }

    prepare();
    const auto image = broken_ ? std::nullopt : pixels_.get();
    broken_ = !image;
    if (!image) return false;
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image->width, image->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image->pixels.data());
    device().loaded.push_back(this);
    device().bytes += bytesOf(*this);
    return true;
}

void Texture::unload() {
    if (!isLoaded()) return;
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

void Texture::unloadAll() {
    while (!device().loaded.empty()) device().loaded.back()->unload();
}

}  // namespace engine
