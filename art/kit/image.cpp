/*
 * Wraps a cairo image surface that brushes can paint into and that can itself become a brush. The
 * last copy of the handle frees the surface.
 */
#include "kit/image.h"

#include <stdexcept>

namespace art {

Image::Image(Size size, cairo_format_t format)
    : size_(size), surface_(cairo_image_surface_create(format, size.w, size.h), cairo_surface_destroy) {}

Image::Image(Size size, const Brush& brush) : Image(size) {
    paint(brush);
}

void Image::paint(const Brush& brush) const {
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface()), cairo_destroy);
    cairo_set_line_cap(cr.get(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr.get(), CAIRO_LINE_JOIN_ROUND);
    brush({cr.get(), static_cast<double>(size_.w), static_cast<double>(size_.h)});
    // Errors stick to a cairo context, so one check after the brush covers all its calls. The
    // flush then makes the pixels ready for direct access through `bytes`.
    if (const cairo_status_t status = cairo_status(cr.get())) throw std::runtime_error(cairo_status_to_string(status));
    cairo_surface_flush(surface());
}

Brush Image::brush() const {
    // The captured copy keeps the pixels alive, and later painting into the image shows in this
    // brush too.
    return Brush([*this](const Canvas& c) {
        cairo_scale(c.cr, c.w / size_.w, c.h / size_.h);
        cairo_set_source_surface(c.cr, surface(), 0, 0);
        const bool enlarged = c.w > size_.w;
        cairo_pattern_set_filter(cairo_get_source(c.cr), enlarged ? CAIRO_FILTER_BEST : CAIRO_FILTER_GOOD);
        cairo_paint(c.cr);
    });
}

}  // namespace art
