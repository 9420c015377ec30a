#pragma once

#include <array>
#include <vector>

#include "engine/gfx/shader.h"
#include "engine/gfx/texture.h"

namespace engine {

/// How a picture is laid onto the frame.
struct Paint {
    Color color;
    float alpha = 1;
    bool additive = false;
    bool flipX = false;
    const Shader* shader = nullptr;
};

/// One frame as a list of quads in design points, batched by texture. Recording touches no graphics state, so
/// a frame can be compared with the last before anything is drawn.
class Canvas {
public:
    struct Vertex {
        Vec2 position;
        Vec2 texCoord;
        std::array<std::uint8_t, 4> color;
    };

    enum class Mask : std::uint8_t { Test, Raise, Lower };

    struct State {
        const Shader* shader = nullptr;
        Rect scissor;
        Mask mask = Mask::Test;
        int maskDepth = 0;
        float alphaThreshold = 0;
        /// Each texel of its pictures lies on one pixel of the frame, so that the nearest texel is what filtering
        /// would sample.
        bool nearest = false;

        bool operator==(const State&) const = default;
    };

    struct Batch {
        std::shared_ptr<Texture> texture;
        State state;
        int quads = 0;

        bool operator==(const Batch&) const = default;
    };

    /// Starts a frame that shows `view`, with `pixelScale` pixels to a point.
    void reset(const Rect& view, Vec2 pixelScale);

    /// Stretches the picture over `area`, which is in the coordinates that `transform` maps to the screen.
    void draw(const Picture& picture, const Rect& area, const Affine& transform, const Paint& paint);
    /// Draws the quadrilateral of a picture whose corners are given as fractions of it, from its lower left.
    /// `transform` maps the unit square to the screen.
    void draw(const Picture& picture, const std::array<Vec2, 4>& corners, const Affine& transform, const Paint& paint);
    void fill(const Rect& area, const Affine& transform, const Paint& paint);

    /// Confines what `content` draws to a rectangle of the screen.
    void clipped(const Rect& area, const std::function<void()>& content);
    /// Confines what `content` draws to where `stencil` draws with more alpha than the threshold.
    void masked(const std::function<void()>& stencil, float alphaThreshold, const std::function<void()>& content);

    /// Whether anything drawn in this rectangle of the screen could be seen.
    bool shows(const Rect& area) const { return !area.intersection(state_.scissor).size().empty(); }
    const Rect& view() const { return view_; }
    Vec2 pixelScale() const { return pixelScale_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<Batch>& batches() const { return batches_; }

    bool operator==(const Canvas& other) const;

private:
    bool liesOnPixels(const Picture& picture, const Affine& unitSquare) const;
    /// Counts a quad of the picture, whose unit square `unitSquare` maps to the screen; false if it cannot be seen.
    bool begin(const Picture& picture, const Affine& unitSquare, const Paint& paint);

    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    State state_;
    Rect view_;
    Vec2 pixelScale_{1, 1};
};

}  // namespace engine
