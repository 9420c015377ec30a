#pragma once

#include <vector>

#include "engine/gfx/canvas.h"

// Which boxes of the frame buffer differ between two recorded frames. Plain arithmetic on canvases: no graphics calls.

namespace engine {

/// A rectangle of whole pixels, from the lower left of the frame buffer; `right` and `top` lie outside it.
struct PixelBox {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;

    bool empty() const { return right <= left || top <= bottom; }
    long area() const { return empty() ? 0 : static_cast<long>(right - left) * (top - bottom); }
    PixelBox operator&(const PixelBox& other) const;
    /// The least box that holds both; an empty one adds nothing.
    PixelBox operator|(const PixelBox& other) const;
    bool operator==(const PixelBox&) const = default;
};

/// From design points to the frame buffer's pixels, rounded as the scissor is.
struct PixelGrid {
    Rect view;
    Vec2 scale;

    int column(float x) const { return static_cast<int>(std::lround((x - view.x) * scale.x)); }
    int row(float y) const { return static_cast<int>(std::lround((y - view.y) * scale.y)); }
    PixelBox of(const Rect& rect) const { return {column(rect.x), row(rect.y), column(rect.right()), row(rect.top())}; }

    /// The quad's bounds in pixels, unrounded: left, bottom, right, top.
    std::array<float, 4> bounds(const Canvas::Vertex* quad) const {
        float left = quad[0].position.x;
        float right = left;
        float bottom = quad[0].position.y;
        float top = bottom;
        for (int corner = 1; corner < 4; ++corner) {
            left = std::min(left, quad[corner].position.x);
            right = std::max(right, quad[corner].position.x);
            bottom = std::min(bottom, quad[corner].position.y);
            top = std::max(top, quad[corner].position.y);
        }
        return {(left - view.x) * scale.x, (bottom - view.y) * scale.y, (right - view.x) * scale.x,
                (top - view.y) * scale.y};
    }

    /// The pixels that lie wholly within the quad's bounds.
    PixelBox inside(const Canvas::Vertex* quad) const {
        const auto [left, bottom, right, top] = bounds(quad);
        const auto up = [](float value) { return static_cast<int>(std::clamp(std::ceil(value), -1e6f, 1e6f)); };
        const auto down = [](float value) { return static_cast<int>(std::clamp(std::floor(value), -1e6f, 1e6f)); };
        return {up(left), up(bottom), down(right), down(top)};
    }

    /// Every pixel whose centre the quad could cover, and one more on each side.
    PixelBox around(const Canvas::Vertex* quad) const {
        const auto [left, bottom, right, top] = bounds(quad);
        const auto down = [](float value) { return static_cast<int>(std::max(std::floor(value), -1e6f)) - 1; };
        const auto up = [](float value) { return static_cast<int>(std::min(std::ceil(value), 1e6f)) + 1; };
        return {down(left), down(bottom), up(right), up(top)};
    }
};

/// A frame's quads in drawing order, each with its batch, the pixels it may touch and a digest of all that it is.
struct FrameQuads {
    FrameQuads(const Canvas& canvas, Size pixels);
    std::size_t size() const { return batch.size(); }

    std::vector<int> batch;
    std::vector<PixelBox> box;
    std::vector<std::uint64_t> digest;
};

/// Whether a quad paints every pixel of `box` opaque, whatever lies beneath, so that nothing under it there need be
/// drawn.
bool hides(const Canvas& canvas, const FrameQuads& quads, std::size_t quad, const PixelBox& box);

/// Adds a box to a few, merging it with one that it overlaps or lies close to.
void addBox(std::vector<PixelBox>& boxes, PixelBox box);
/// Merges the two boxes whose merging adds the least area, until there are no more than `most`.
void mergeDown(std::vector<PixelBox>& boxes, int most);

/// The boxes of the frame buffer that differ between two recorded frames: those of every quad that the one has and
/// the other has not, or has elsewhere in the order, each within its scissor. Merged into at most `mostBoxes`.
std::vector<PixelBox> changedBoxes(const Canvas& before, const Canvas& after, Size pixels, int mostBoxes);

}  // namespace engine
