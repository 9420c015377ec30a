/*
 * Records a frame as quads: each draw goes through begin, which drops what the scissor hides and
 * otherwise counts the quad in a batch, and then appends four vertices. Batches hold counts and no
 * offsets, so the vertices must stay in step with them. The draws share one current state: they
 * set its shader and sampling, while clipped and masked change it around a callback and put it
 * back.
 */
#include "engine/gfx/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace engine {
namespace {

const Picture& whiteDot() {
    // Allocated once and never deleted, so no destructor runs for it at exit.
    static const auto& dot = *new Picture{std::make_shared<Texture>(Size{1, 1},
                                                                    [] {
                                                                        return Image{1, 1, {255, 255, 255, 255}};
                                                                    }),
                                          {0, 0, 1, 1}};
    return dot;
}

/// With premultiplied colours, light is added by covering nothing: it needs no blend mode of its own.
std::array<std::uint8_t, 4> vertexColor(const Paint& paint) {
    // At alpha 0.5 a red of 200 becomes 100, with a cover of 128 normally and of 0 when additive.
    const std::uint8_t cover = paint.additive ? 0 : 255;
    if (paint.alpha == 1) return {paint.color.r, paint.color.g, paint.color.b, cover};
    const auto faded = [&](int channel) { return static_cast<std::uint8_t>(std::lround(channel * paint.alpha)); };
    return {faded(paint.color.r), faded(paint.color.g), faded(paint.color.b), faded(cover)};
}

}  // namespace

void Canvas::reset(const Rect& view, Vec2 pixelScale) {
    vertices_.clear();
    batches_.clear();
    state_ = {.scissor = view};
    view_ = view;
    pixelScale_ = pixelScale;
}

// The same as drawing the corners of the unit square, with the arithmetic that multiplies by 0 or 1 left out.
void Canvas::draw(const Picture& picture, const Rect& area, const Affine& transform, const Paint& paint) {
    const Affine m = transform * Affine{area.width, 0, 0, area.height, area.x, area.y};
    // Set before begin, which compares the whole state with the last batch's.
    state_.nearest = picture && liesOnPixels(picture, m);
    if (!begin(picture, m, paint)) return;

    const Rect& rect = picture.rect;
    const Size texture = picture.texture->size();
    // A flip swaps only the texture's edges; the corners keep their places and order.
    const float left = (paint.flipX ? rect.x + rect.width : rect.x) / texture.width;
    const float right = (paint.flipX ? rect.x : rect.x + rect.width) / texture.width;
    // Texture rows run downwards, so the quad's lower edge takes the greater coordinate.
    const float bottom = (rect.y + rect.height) / texture.height;
    const float top = rect.y / texture.height;
    const auto color = vertexColor(paint);
    vertices_.resize(vertices_.size() + 4);
    // The first of the four new vertices: with 8 before, the last is now 11 and this is 8.
    Vertex* quad = &vertices_.back() - 3;
    quad[0] = {{m.tx, m.ty}, {left, bottom}, color};
    quad[1] = {{m.a + m.tx, m.b + m.ty}, {right, bottom}, color};
    quad[2] = {{m.a + m.c + m.tx, m.b + m.d + m.ty}, {right, top}, color};
    quad[3] = {{m.c + m.tx, m.d + m.ty}, {left, top}, color};
}

void Canvas::draw(const Picture& picture, const std::array<Vec2, 4>& corners, const Affine& transform,
                  const Paint& paint) {
    // The state still holds what the previous draw chose, so it has to be cleared here.
    state_.nearest = false;
    if (!begin(picture, transform, paint)) return;

    const Rect& rect = picture.rect;
    const Size texture = picture.texture->size();
    const auto color = vertexColor(paint);
    for (const Vec2 corner : corners) {
        // A corner at y = 1 is the top and reads the picture's first row, at rect.y.
        const Vec2 texel{rect.x + rect.width * (paint.flipX ? 1 - corner.x : corner.x),
                         rect.y + rect.height * (1 - corner.y)};
        vertices_.push_back({transform.apply(corner), {texel.x / texture.width, texel.y / texture.height}, color});
    }
}

// Upright and unscaled on the frame's pixels, from a whole texel onto a whole pixel. A picture of one texel is sampled
// at its nearest whatever it covers.
bool Canvas::liesOnPixels(const Picture& picture, const Affine& unitSquare) const {
    const Rect& rect = picture.rect;
    const Size texels = picture.texture->size();
    // A constant answer also keeps fills from splitting batches according to where they lie.
    if (texels.width == 1 && texels.height == 1) return false;
    const auto whole = [](float value) { return value == std::floor(value); };
    const float left = (unitSquare.tx - view_.x) * pixelScale_.x;
    const float bottom = (unitSquare.ty - view_.y) * pixelScale_.y;
    // At 2 pixels to a point, a picture 64 texels wide passes when drawn 32 points wide.
    return unitSquare.b == 0 && unitSquare.c == 0 && std::abs(unitSquare.a * pixelScale_.x) == rect.width &&
           std::abs(unitSquare.d * pixelScale_.y) == rect.height && whole(left) && whole(bottom) && whole(rect.x) &&
           whole(rect.y);
}

// Tests the bounds of the transformed unit square against the scissor. After true the caller must
// append exactly four vertices.
bool Canvas::begin(const Picture& picture, const Affine& unitSquare, const Paint& paint) {
    if (!picture || !shows(unitSquare.apply(Rect{0, 0, 1, 1}))) return false;
    state_.shader = paint.shader;
    // Only the last batch may grow, which preserves the drawing order: textures A, B, A make three
    // batches.
    if (batches_.empty() || batches_.back().texture != picture.texture || batches_.back().state != state_) {
        batches_.push_back({picture.texture, state_});
    }
    ++batches_.back().quads;
    return true;
}

void Canvas::fill(const Rect& area, const Affine& transform, const Paint& paint) {
    draw(whiteDot(), area, transform, paint);
}

void Canvas::clipped(const Rect& area, const std::function<void()>& content) {
    // Intersecting with the outer scissor means that a nested clip can only narrow it. If nothing
    // is left, the content is not even called.
    const Rect outer = std::exchange(state_.scissor, state_.scissor.intersection(area));
    if (!state_.scissor.size().empty()) content();
    state_.scissor = outer;
}

// The stencil buffer counts how many masks each pixel lies within, so masks nest.
void Canvas::masked(const std::function<void()>& stencil, float alphaThreshold, const std::function<void()>& content) {
    const State outer = state_;
    const auto pass = [&](Mask mask, int depth, float threshold, const std::function<void()>& what) {
        state_ = {.scissor = outer.scissor, .mask = mask, .maskDepth = depth, .alphaThreshold = threshold};
        what();
    };
    // The stencil runs twice and must draw the same both times, so that Lower undoes what Raise
    // counted. From depth 0, the content is tested at 1; a mask nested in it raises at 1 and tests
    // at 2.
    pass(Mask::Raise, outer.maskDepth, alphaThreshold, stencil);
    pass(Mask::Test, outer.maskDepth + 1, 0, content);
    pass(Mask::Lower, outer.maskDepth + 1, alphaThreshold, stencil);
    state_ = outer;
}

bool Canvas::operator==(const Canvas& other) const {
    // Equal batches have equal quad counts and so equally many vertices, which keeps the memcmp
    // within both buffers.
    return view_ == other.view_ && pixelScale_ == other.pixelScale_ && batches_ == other.batches_ &&
           (vertices_.empty() ||
            std::memcmp(vertices_.data(), other.vertices_.data(), vertices_.size() * sizeof(Vertex)) == 0);
}

}  // namespace engine
