#pragma once

#include <cstdint>
#include <memory>

#include "kit/brush.h"

namespace art {

/// In pixels, which are design points.
struct Size {
    int w, h;
};

/// A handle to a block of pixels, transparent at first. Copies share the pixels.
class Image {
public:
    explicit Image(Size size = {1, 1}, cairo_format_t format = CAIRO_FORMAT_ARGB32);
    Image(Size size, const Brush& brush);

    void paint(const Brush& brush) const;

    /// A brush that stretches this image over its box.
    Brush brush() const;

    Size size() const { return size_; }
    int stride() const { return cairo_image_surface_get_stride(surface()); }
    cairo_surface_t* surface() const { return surface_.get(); }
    std::uint8_t* bytes() const { return cairo_image_surface_get_data(surface()); }

    /// Premultiplied 0xAARRGGBB, counted from the top left.
    std::uint32_t& pixel(int x, int y) const { return reinterpret_cast<std::uint32_t*>(bytes())[y * size_.w + x]; }

private:
    Size size_;
    std::shared_ptr<cairo_surface_t> surface_;
};

}  // namespace art
