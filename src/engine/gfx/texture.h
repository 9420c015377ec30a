#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <memory>

#include "engine/gfx/image.h"

namespace engine {

/// A picture on the graphics device. Its pixels are made when it is first drawn, and again if they were dropped
/// to save memory in the meantime.
class Texture {
public:
    using Source = std::function<std::optional<Image>()>;

    /// Where a source may run.
    enum class Thread { Engine, Any };

    Texture(Size size, Source source, Thread thread = Thread::Engine);
    Texture(const Texture&) = delete;
    ~Texture();

    /// In pixels.
    Size size() const { return size_; }
    bool isLoaded() const { return name_ != 0; }

    /// Starts to make the pixels, if they will be needed, so that the pictures of a new screen decode side by side.
    void prepare();
    /// Binds it, loading it first if needed, to be sampled at the nearest texel or filtered; false if it has no
    /// pixels.
    bool bind(bool nearest);
    /// Counts it as drawn in this frame, as it is still on the screen, without binding it.
    void markUsed();
    /// Whether every pixel within `area` (in pixels from the top left) is known to be opaque: false while it is not
    /// loaded.
    bool isOpaqueWithin(const Rect& area) const;

    /// What the loaded textures take on the device.
    struct Usage {
        int textures = 0;
        double bytes = 0;
    };
    static Usage usage();

    /// Ends a drawn frame: while the textures take more than their budget, the longest unused are unloaded.
    static void trim();
    /// For the end of the graphics context.
    static void unloadAll();

private:
    /// Sets the bound texture to be sampled at the nearest texel, or filtered.
    void sampleNearest(bool nearest);
    void unload();

    Size size_;
    Source source_;
    Thread thread_;
    std::future<std::optional<Image>> pixels_;
    std::uint64_t lastBound_ = 0;
    std::chrono::system_clock::time_point lastBoundAt_;
    unsigned name_ = 0;
    bool nearest_ = false;
    bool broken_ = false;
    /// For each block of kOpaqueBlock by kOpaqueBlock pixels, row by row from the top, whether all of it is opaque.
    std::vector<bool> opaqueBlocks_;
};

/// A rectangle of a texture, in pixels from its top left corner.
struct Picture {
    std::shared_ptr<Texture> texture;
    Rect rect;

    explicit operator bool() const { return texture != nullptr; }
    Size size() const { return rect.size(); }
    /// A rectangle of this picture, from its own top left corner.
    Picture part(const Rect& area) const { return {texture, {rect.origin() + area.origin(), area.size()}}; }
};

}  // namespace engine
