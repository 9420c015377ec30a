#include "engine/gfx/renderer.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <functional>
#include <tuple>
#include <utility>

#include "engine/base/log.h"

namespace engine {
namespace {

enum Attribute : GLuint { kPosition, kColor, kTexCoord };

/// As many as 16-bit indices reach.
constexpr int kQuadsPerCall = 16384;

constexpr const char* kVertexSource = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform vec4 u_view;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    gl_Position = vec4((a_position - u_view.xy) / u_view.zw * 2.0 - 1.0, 0.0, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
})";

constexpr const char* kFragmentHead = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
uniform float u_threshold;
varying vec4 v_color;
varying vec2 v_texCoord;
)";

const Shader kPlainShader{"gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;"};
const Shader kMaskShader{"if (texture2D(u_texture, v_texCoord).a <= u_threshold) discard; gl_FragColor = vec4(0.0);"};

void attachShader(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

void drawQuads(int first, int count) {
    constexpr GLsizei kStride = sizeof(Canvas::Vertex);
    for (int done = 0; done < count; done += kQuadsPerCall) {
        const auto at = [&](std::size_t member) {
            return reinterpret_cast<const void*>(4ul * (first + done) * kStride + member);  // NOLINT: a buffer offset
        };
        glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, kStride, at(offsetof(Canvas::Vertex, position)));
        glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride, at(offsetof(Canvas::Vertex, color)));
        glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, kStride, at(offsetof(Canvas::Vertex, texCoord)));
        glDrawElements(GL_TRIANGLES, 6 * std::min(count - done, kQuadsPerCall), GL_UNSIGNED_SHORT, nullptr);
    }
}

void setEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

/// Drawn into a frame buffer with this set, the driver lays the rows out, and rasterises, as it does in the window.
constexpr GLenum kFrameBufferFlipY = 0x8BBB;
using FrameBufferParameter = void (*)(GLenum target, GLenum name, GLint value);

/// When more than this share of the frame has changed, it is drawn whole, straight into the window.
constexpr double kMostPartialShare = 0.5;
/// Boxes of changes drawn apart, at most.
constexpr int kMostBoxes = 8;
/// How far the matching of two frames looks ahead for a quad that has been added or removed.
constexpr int kLookAhead = 32;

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
struct Quads {
    std::vector<int> batch;
    std::vector<PixelBox> box;
    std::vector<std::uint64_t> digest;

    Quads(const Canvas& canvas, Size pixels) {
        const PixelGrid grid{canvas.view(), canvas.pixelScale()};
        const PixelBox frame{0, 0, static_cast<int>(pixels.width), static_cast<int>(pixels.height)};
        const Canvas::Vertex* vertex = canvas.vertices().data();
        for (int index = 0; index < std::ssize(canvas.batches()); ++index) {
            const Canvas::Batch& each = canvas.batches()[index];
            const PixelBox clip = grid.of(each.state.scissor) & frame;
            const std::uint64_t kind = digestOf(each);
            for (int quad = 0; quad < each.quads; ++quad, vertex += 4) {
                batch.push_back(index);
                box.push_back(grid.around(vertex) & clip);
                digest.push_back(digestOf(vertex, 4 * sizeof(Canvas::Vertex), kind));
            }
        }
    }

    std::size_t size() const { return batch.size(); }

    static std::uint64_t digestOf(const Canvas::Batch& batch) {
        const Canvas::State& state = batch.state;
        const std::array<std::uint64_t, 6> fields{
            reinterpret_cast<std::uintptr_t>(batch.texture.get()),
            reinterpret_cast<std::uintptr_t>(state.shader),
            std::bit_cast<std::uint64_t>(std::array{state.scissor.x, state.scissor.y}),
            std::bit_cast<std::uint64_t>(std::array{state.scissor.width, state.scissor.height}),
            static_cast<std::uint64_t>(state.nearest) << 40 | static_cast<std::uint64_t>(state.mask) << 32 |
                static_cast<std::uint32_t>(state.maskDepth),
            std::bit_cast<std::uint32_t>(state.alphaThreshold)};
        return digestOf(fields.data(), sizeof fields, 0);
    }

    static std::uint64_t digestOf(const void* data, std::size_t bytes, std::uint64_t seed) {
        std::uint64_t hash = seed ^ 0xcbf29ce484222325ull;
        const auto* byte = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < bytes; ++i) hash = (hash ^ byte[i]) * 0x100000001b3ull;
        return hash;
    }
};

/// Whether a quad of one frame draws just as one of the other.
bool same(const Canvas& one, const Quads& ones, std::size_t a, const Canvas& other, const Quads& others,
          std::size_t b) {
    if (ones.digest[a] != others.digest[b]) return false;
    const Canvas::Batch& first = one.batches()[ones.batch[a]];
    const Canvas::Batch& second = other.batches()[others.batch[b]];
    return first.texture == second.texture && first.state == second.state &&
           // The same bytes draw the same pixels; 0 against -0 only costs a redraw.
           // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison)
           std::memcmp(&one.vertices()[4 * a], &other.vertices()[4 * b], 4 * sizeof(Canvas::Vertex)) == 0;
}

/// Whether a quad paints every pixel of `box` opaque, whatever lies beneath: an upright rectangle over all of the box,
/// within its scissor, with the plain program and no mask, in full alpha, from pixels of its picture that are opaque
/// wherever the box samples them. Such a pixel's colour is the quad's alone, to the byte, as the blending then takes
/// nothing from below.
bool hides(const Canvas& canvas, const Quads& quads, std::size_t quad, const PixelBox& box) {
    const Canvas::Batch& batch = canvas.batches()[quads.batch[quad]];
    const Canvas::State& state = batch.state;
    if (state.shader || state.mask != Canvas::Mask::Test || state.maskDepth != 0 || !batch.texture) return false;
    const PixelGrid grid{canvas.view(), canvas.pixelScale()};
    if ((grid.of(state.scissor) & box) != box) return false;

    const Canvas::Vertex* corners = &canvas.vertices()[4 * quad];
    std::array<Vec2, 4> at{};
    for (int corner = 0; corner < 4; ++corner) {
        if (corners[corner].color[3] != 255) return false;
        at[corner] = {(corners[corner].position.x - grid.view.x) * grid.scale.x,
                      (corners[corner].position.y - grid.view.y) * grid.scale.y};
    }
    const auto [left, right] = std::minmax({at[0].x, at[1].x, at[2].x, at[3].x});
    const auto [bottom, top] = std::minmax({at[0].y, at[1].y, at[2].y, at[3].y});
    if (left > static_cast<float>(box.left) || right < static_cast<float>(box.right) ||
        bottom > static_cast<float>(box.bottom) || top < static_cast<float>(box.top)) {
        return false;
    }
    // Upright: one corner at each of the four.
    const auto cornerAt = [&](float x, float y) {
        return std::ranges::find_if(at, [&](Vec2 point) { return point.x == x && point.y == y; }) - at.begin();
    };
    const auto origin = cornerAt(left, bottom);
    const auto across = cornerAt(right, bottom);
    const auto up = cornerAt(left, top);
    const auto far = cornerAt(right, top);
    if (origin == 4 || across == 4 || up == 4 || far == 4) return false;
    const Vec2 start = corners[origin].texCoord;
    const Vec2 alongX = corners[across].texCoord - start;
    const Vec2 alongY = corners[up].texCoord - start;
    const Vec2 farEnd = start + alongX + alongY - corners[far].texCoord;
    if (std::abs(farEnd.x) > 1e-5f || std::abs(farEnd.y) > 1e-5f) return false;

    // The picture's pixels under the box's corners, and one more on each side for the filtering.
    const Size texels = batch.texture->size();
    float least[2] = {1e9f, 1e9f};
    float most[2] = {-1e9f, -1e9f};
    for (const int x : {box.left, box.right}) {
        for (const int y : {box.bottom, box.top}) {
            const Vec2 uv = start + alongX * ((static_cast<float>(x) - left) / (right - left)) +
                            alongY * ((static_cast<float>(y) - bottom) / (top - bottom));
            const float column = uv.x * texels.width;
            const float row = uv.y * texels.height;
            least[0] = std::min(least[0], column);
            least[1] = std::min(least[1], row);
            most[0] = std::max(most[0], column);
            most[1] = std::max(most[1], row);
        }
    }
    return batch.texture->isOpaqueWithin({least[0] - 1, least[1] - 1, most[0] - least[0] + 2, most[1] - least[1] + 2});
}

/// Adds a box to a few, merging it with one that it overlaps or lies close to.
void addBox(std::vector<PixelBox>& boxes, PixelBox box) {
    if (box.empty()) return;
    for (bool merged = true; merged;) {
        merged = false;
        for (auto it = boxes.begin(); it != boxes.end(); ++it) {
            const PixelBox both = *it | box;
            if (!(*it & box).empty() || both.area() <= (it->area() + box.area()) * 21 / 20) {
                box = both;
                boxes.erase(it);
                merged = true;
                break;
            }
        }
    }
    boxes.push_back(box);
}

/// Merges the two boxes whose merging adds the least area, until there are no more than `most`.
void mergeDown(std::vector<PixelBox>& boxes, int most) {
    while (std::ssize(boxes) > most) {
        std::size_t first = 0;
        std::size_t second = 1;
        long least = -1;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            for (std::size_t k = i + 1; k < boxes.size(); ++k) {
                const long added = (boxes[i] | boxes[k]).area() - boxes[i].area() - boxes[k].area();
                if (least < 0 || added < least) std::tie(least, first, second) = std::tuple{added, i, k};
            }
        }
        const PixelBox both = boxes[first] | boxes[second];
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(second));
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(first));
        addBox(boxes, both);
    }
}

/// What is left of `box` once the widest strip along one whole side of it is taken away that lies within `over` and
/// that `hidden` says is painted over; the strip is found by halving, as every part of a hidden strip is hidden too.
PixelBox uncovered(PixelBox box, const PixelBox& over, const std::function<bool(const PixelBox&)>& hidden) {
    const bool rows = over.bottom == box.bottom && over.top == box.top;
    const bool columns = over.left == box.left && over.right == box.right;
    // Each side that the strip may lie along: the strip of a given depth, and the box that it leaves.
    const std::array<std::pair<bool, std::function<std::pair<PixelBox, PixelBox>(int)>>, 4> sides{{
        {rows && over.left == box.left,
         [&](int depth) {
             return std::pair{PixelBox{over.left, over.bottom, over.left + depth, over.top},
                              PixelBox{over.left + depth, box.bottom, box.right, box.top}};
         }},
        {rows && over.right == box.right,
         [&](int depth) {
             return std::pair{PixelBox{over.right - depth, over.bottom, over.right, over.top},
                              PixelBox{box.left, box.bottom, over.right - depth, box.top}};
         }},
        {columns && over.bottom == box.bottom,
         [&](int depth) {
             return std::pair{PixelBox{over.left, over.bottom, over.right, over.bottom + depth},
                              PixelBox{box.left, over.bottom + depth, box.right, box.top}};
         }},
        {columns && over.top == box.top,
         [&](int depth) {
             return std::pair{PixelBox{over.left, over.top - depth, over.right, over.top},
                              PixelBox{box.left, box.bottom, box.right, over.top - depth}};
         }},
    }};
    for (std::size_t side = 0; side < sides.size(); ++side) {
        const auto& [possible, strip] = sides[side];
        if (!possible) continue;
        int least = 0;  // Hidden at this depth; not at `most` + 1.
        int most = side < 2 ? over.right - over.left : over.top - over.bottom;
        while (least < most) {
            const int depth = (least + most + 1) / 2;
            if (hidden(strip(depth).first)) {
                least = depth;
            } else {
                most = depth - 1;
            }
        }
        if (least > 0) return strip(least).second;
    }
    return box;
}

}  // namespace

PixelBox PixelBox::operator&(const PixelBox& other) const {
    return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
            std::min(top, other.top)};
}

PixelBox PixelBox::operator|(const PixelBox& other) const {
    if (empty()) return other;
    if (other.empty()) return *this;
    return {std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
            std::max(top, other.top)};
}

// A pixel's colour follows from the quads that may touch it, in their order. The quads that the two frames share are
// matched in order; where no unmatched quad of either frame may touch a pixel, it is the same in both.
std::vector<PixelBox> changedBoxes(const Canvas& before, const Canvas& after, Size pixels, int mostBoxes) {
    const PixelBox frame{0, 0, static_cast<int>(pixels.width), static_cast<int>(pixels.height)};
    if (before.view() != after.view() || before.pixelScale() != after.pixelScale()) return {frame};

    const Quads old(before, pixels);
    const Quads now(after, pixels);
    // What either frame has and the other has not, by its place in its own frame's order.
    struct Change {
        PixelBox box;
        bool old;
        std::size_t index;
    };
    std::vector<Change> changes;
    std::vector<std::pair<std::size_t, std::size_t>> shared;
    const auto matches = [&](std::size_t a, std::size_t b) { return same(before, old, a, after, now, b); };
    std::size_t a = 0;
    std::size_t b = 0;
    while (a < old.size() && b < now.size()) {
        if (matches(a, b)) {
            shared.emplace_back(a++, b++);
            continue;
        }
        // The nearest quad ahead in either frame that matches the other's next one marks what was added or removed.
        std::size_t added = 0;
        std::size_t removed = 0;
        for (std::size_t ahead = 1; ahead <= kLookAhead && !added && !removed; ++ahead) {
            if (b + ahead < now.size() && matches(a, b + ahead)) added = ahead;
            if (a + ahead < old.size() && matches(a + ahead, b)) removed = ahead;
        }
        if (added && (!removed || added <= removed)) {
            for (; added > 0; --added, ++b) changes.push_back({now.box[b], false, b});
        } else if (removed) {
            for (; removed > 0; --removed, ++a) changes.push_back({old.box[a], true, a});
        } else {
            changes.push_back({old.box[a], true, a++});
            changes.push_back({now.box[b], false, b++});
        }
    }
    for (; a < old.size(); ++a) changes.push_back({old.box[a], true, a});
    for (; b < now.size(); ++b) changes.push_back({now.box[b], false, b});

    // A change is not seen where a quad that both frames share, drawn after it in both, paints over it: its box loses
    // what such a quad paints over in full, along the whole of one side. A mask's own quads are always drawn again, as
    // they change what the stencil lets through after them.
    const PixelGrid grid{after.view(), after.pixelScale()};
    struct Cover {
        std::size_t old;
        std::size_t now;
        PixelBox inside;
    };
    std::vector<Cover> covers;
    for (const auto& [first, second] : shared) {
        const Canvas::Batch& batch = after.batches()[now.batch[second]];
        const Canvas::Vertex* corners = &after.vertices()[4 * second];
        if (batch.state.shader || batch.state.mask != Canvas::Mask::Test || batch.state.maskDepth ||
            std::any_of(corners, corners + 4, [](const Canvas::Vertex& corner) { return corner.color[3] != 255; })) {
            continue;
        }
        covers.push_back({first, second, grid.inside(corners)});
    }
    std::vector<PixelBox> boxes;
    for (const Change& change : changes) {
        const Canvas& canvas = change.old ? before : after;
        const Quads& quads = change.old ? old : now;
        PixelBox box = change.box;
        const bool drawsMask = canvas.batches()[quads.batch[change.index]].state.mask != Canvas::Mask::Test;
        for (const Cover& cover : covers) {
            if (drawsMask || box.empty()) break;
            if ((change.old ? cover.old : cover.now) <= change.index) continue;
            const PixelBox over = box & cover.inside;
            if (over.empty()) continue;
            if (over == box && hides(after, now, cover.now, over)) {
                box = {};
                break;
            }
            box = uncovered(box, over, [&](const PixelBox& part) { return hides(after, now, cover.now, part); });
        }
        addBox(boxes, box);
    }
    mergeDown(boxes, mostBoxes);
    for (PixelBox& box : boxes) box = box & frame;
    std::erase_if(boxes, [](const PixelBox& box) { return box.empty(); });
    return boxes;
}

Renderer::Renderer(bool windowKeeps) : windowKeeps_(windowKeeps) {
    std::vector<GLushort> indices;
    for (int quad = 0; quad < kQuadsPerCall; ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<GLushort>(4 * quad + corner));
    }
    std::array<GLuint, 2> buffers{};
    glGenBuffers(buffers.size(), buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
    for (const Attribute attribute : {kPosition, kColor, kTexCoord}) glEnableVertexAttribArray(attribute);

    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
}

Renderer::~Renderer() {
    releasePicture();
}

void Renderer::draw(const Canvas& canvas, const Canvas* previous, Size pixels) {
    for (const Canvas::Batch& batch : canvas.batches()) batch.texture->prepare();

    const PixelBox frame{0, 0, static_cast<int>(pixels.width), static_cast<int>(pixels.height)};
    const bool known = previous && (!windowKeeps_ || windowHolds_ == pixels);
    const std::vector<PixelBox> boxes =
        known ? changedBoxes(*previous, canvas, pixels, kMostBoxes) : std::vector{frame};
    long changed = 0;
    for (const PixelBox& box : boxes) changed += box.area();
    const bool much = changed > kMostPartialShare * static_cast<double>(frame.area());

    if (windowKeeps_) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (much) {
            drawAll(canvas, pixels);
            ++counts_.whole;
            unshown_ = {frame};
        } else if (!boxes.empty()) {
            drawWithin(canvas, pixels, boxes);
            ++counts_.partial;
            for (const PixelBox& box : boxes) addUnshown(box, pixels);
        }
        windowHolds_ = pixels;
    } else if (much || !preparePicture(pixels)) {
        // A frame that changes much is drawn straight into the window, as the picture would only have to be copied.
        picture_.current = false;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        drawAll(canvas, pixels);
        ++counts_.whole;
        unshown_ = {frame};
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, picture_.frameBuffer);
        if (!picture_.current) {
            drawAll(canvas, pixels);
            ++counts_.whole;
        } else if (!boxes.empty()) {
            drawWithin(canvas, pixels, boxes);
            ++counts_.partial;
        }
        picture_.current = true;
        show(pixels);
        unshown_ = {frame};
    }
    // An offscreen surface is never swapped, and its driver would go on collecting frames.
    glFlush();
    Texture::trim();
}

std::vector<PixelBox> Renderer::takeUnshown() {
    return std::exchange(unshown_, {});
}

void Renderer::forgetWindow() {
    windowHolds_.reset();
    picture_.current = false;
}

// What is on the screen already needs no copy again, but boxes that were drawn and not yet shown add up.
void Renderer::addUnshown(const PixelBox& box, Size pixels) {
    addBox(unshown_, box);
    mergeDown(unshown_, kMostBoxes);
    long area = 0;
    for (const PixelBox& each : unshown_) area += each.area();
    const PixelBox frame{0, 0, static_cast<int>(pixels.width), static_cast<int>(pixels.height)};
    if (area >= frame.area()) unshown_ = {frame};
}

Image Renderer::drawWhole(const Canvas& canvas, Size pixels) {
    for (const Canvas::Batch& batch : canvas.batches()) batch.texture->prepare();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    drawAll(canvas, pixels);
    const PixelBox frame{0, 0, static_cast<int>(pixels.width), static_cast<int>(pixels.height)};
    unshown_ = {frame};
    if (windowKeeps_) windowHolds_ = pixels;
    return readFrom(0, pixels);
}

void Renderer::upload(const Canvas& canvas) {
    const auto& vertices = canvas.vertices();
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices) * sizeof(Canvas::Vertex), vertices.data(), GL_STREAM_DRAW);
}

void Renderer::drawAll(const Canvas& canvas, Size pixels) {
    const bool masks = std::ranges::any_of(canvas.batches(), [](const auto& batch) { return batch.state.maskDepth; });
    glViewport(0, 0, static_cast<GLsizei>(pixels.width), static_cast<GLsizei>(pixels.height));
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT | (masks ? GL_STENCIL_BUFFER_BIT : 0));
    upload(canvas);

    int first = 0;
    const Canvas::State* applied = nullptr;
    for (const Canvas::Batch& batch : canvas.batches()) {
        if (!applied || *applied != batch.state) apply(batch.state, canvas, nullptr);
        applied = &batch.state;
        if (batch.texture->bind(batch.state.nearest)) drawQuads(first, batch.quads);
        first += batch.quads;
    }
}

// Each box is cleared and drawn again with the quads that may touch it, in their order, each within both its own
// scissor and the box.
void Renderer::drawWithin(const Canvas& canvas, Size pixels, const std::vector<PixelBox>& boxes) {
    const Quads quads(canvas, pixels);
    const bool masks = std::ranges::any_of(canvas.batches(), [](const auto& batch) { return batch.state.maskDepth; });
    glViewport(0, 0, static_cast<GLsizei>(pixels.width), static_cast<GLsizei>(pixels.height));
    upload(canvas);
    // A picture that is not drawn stays in use as long as it is on the screen.
    for (const Canvas::Batch& batch : canvas.batches()) batch.texture->markUsed();

    for (const PixelBox& box : boxes) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(box.left, box.bottom, box.right - box.left, box.top - box.bottom);
        glDisable(GL_STENCIL_TEST);
        // What a quad paints over in full need not be drawn beneath it, unless it is a mask, or within one. As it
        // paints every pixel of the box opaque, the box's colours need no clearing, and its own no blending.
        int cover = static_cast<int>(quads.size());
        while (cover > 0 && !((quads.box[cover - 1] & box) == box && hides(canvas, quads, cover - 1, box))) --cover;
        --cover;
        const GLbitfield clear = (cover < 0 ? GL_COLOR_BUFFER_BIT : 0) | (masks ? GL_STENCIL_BUFFER_BIT : 0);
        if (clear) glClear(clear);
        int from = std::max(cover, 0);
        for (int quad = 0; quad < from; ++quad) {
            const Canvas::State& state = canvas.batches()[quads.batch[quad]].state;
            if ((state.mask != Canvas::Mask::Test || state.maskDepth) && !(quads.box[quad] & box).empty()) from = 0;
        }

        int first = 0;
        const Canvas::Batch* applied = nullptr;
        for (const Canvas::Batch& batch : canvas.batches()) {
            int run = 0;
            const auto flush = [&](int end) {
                if (run == 0) return;
                if (applied != &batch) {
                    if (!applied || applied->state != batch.state) apply(batch.state, canvas, &box);
                    if (!batch.texture->bind(batch.state.nearest)) run = 0;
                    applied = &batch;
                }
                if (run > 0) drawQuads(end - run, run);
                run = 0;
            };
            for (int quad = first; quad < first + batch.quads; ++quad) {
                if (quad < from || (quads.box[quad] & box).empty()) {
                    flush(quad);
                } else if (quad == cover) {
                    flush(quad);
                    glDisable(GL_BLEND);
                    run = 1;
                    flush(quad + 1);
                    glEnable(GL_BLEND);
                } else {
                    ++run;
                }
            }
            flush(first + batch.quads);
            first += batch.quads;
        }
    }
}

// The picture is copied pixel for pixel: one quad over the whole frame that samples the nearest texel, unblended. Its
// rows are stored from the top, as the window's are.
void Renderer::show(Size pixels) {
    static const Canvas::Vertex kCorners[] = {
        {{0, 0}, {0, 1}, {255, 255, 255, 255}},
        {{1, 0}, {1, 1}, {255, 255, 255, 255}},
        {{1, 1}, {1, 0}, {255, 255, 255, 255}},
        {{0, 1}, {0, 0}, {255, 255, 255, 255}},
    };
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, static_cast<GLsizei>(pixels.width), static_cast<GLsizei>(pixels.height));
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    const Program& program = programFor(kPlainShader);
    glUseProgram(program.name);
    glUniform4f(program.view, 0, 0, 1, 1);
    glBufferData(GL_ARRAY_BUFFER, sizeof kCorners, kCorners, GL_STREAM_DRAW);
    glBindTexture(GL_TEXTURE_2D, picture_.color);
    drawQuads(0, 1);
    glEnable(GL_BLEND);
}

// Only a driver that can draw into a picture just as it draws into the window keeps one: elsewhere the pixels could
// differ where an edge runs through their centres, or by a step of rounding.
bool Renderer::preparePicture(Size pixels) {
    if (!pictureWorks_) return false;
    if (picture_.frameBuffer && picture_.size == pixels) return true;
    releasePicture();
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    const auto setParameter =
        reinterpret_cast<FrameBufferParameter>(SDL_GL_GetProcAddress("glFramebufferParameteriMESA"));
    if (!extensions || !std::strstr(extensions, "GL_MESA_framebuffer_flip_y") || !setParameter) {
        log("frames are drawn whole: the driver cannot draw a picture as it draws the window");
        pictureWorks_ = false;
        return false;
    }

    const auto width = static_cast<GLsizei>(pixels.width);
    const auto height = static_cast<GLsizei>(pixels.height);
    picture_.size = pixels;
    glGenTextures(1, &picture_.color);
    glBindTexture(GL_TEXTURE_2D, picture_.color);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenRenderbuffers(1, &picture_.stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, picture_.stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
    glGenFramebuffers(1, &picture_.frameBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, picture_.frameBuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_.color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, picture_.stencil);
    setParameter(GL_FRAMEBUFFER, kFrameBufferFlipY, GL_TRUE);
    pictureWorks_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!pictureWorks_) {
        log("frames are drawn whole: the driver cannot keep a picture between them");
        releasePicture();
    }
    return pictureWorks_;
}

void Renderer::releasePicture() {
    if (picture_.frameBuffer) glDeleteFramebuffers(1, &picture_.frameBuffer);
    if (picture_.stencil) glDeleteRenderbuffers(1, &picture_.stencil);
    if (picture_.color) glDeleteTextures(1, &picture_.color);
    picture_ = {};
}

void Renderer::apply(const Canvas::State& state, const Canvas& canvas, const PixelBox* within) {
    const bool drawsMask = state.mask != Canvas::Mask::Test;
    const Rect& view = canvas.view();
    const Program& program = programFor(drawsMask ? kMaskShader : state.shader ? *state.shader : kPlainShader);
    glUseProgram(program.name);
    glUniform4f(program.view, view.x, view.y, view.width, view.height);
    glUniform1f(program.threshold, state.alphaThreshold);

    const PixelGrid grid{view, canvas.pixelScale()};
    const PixelBox clip = within ? grid.of(state.scissor) & *within : grid.of(state.scissor);
    setEnabled(GL_SCISSOR_TEST, within || state.scissor != view);
    glScissor(clip.left, clip.bottom, std::max(clip.right - clip.left, 0), std::max(clip.top - clip.bottom, 0));

    setEnabled(GL_STENCIL_TEST, drawsMask || state.maskDepth > 0);
    glStencilFunc(GL_EQUAL, state.maskDepth, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, !drawsMask ? GL_KEEP : state.mask == Canvas::Mask::Raise ? GL_INCR : GL_DECR);
}

const Renderer::Program& Renderer::programFor(const Shader& shader) {
    Program& program = programs_[&shader];
    if (program.name) return program;

    program.name = glCreateProgram();
    attachShader(program.name, GL_VERTEX_SHADER, kVertexSource);
    attachShader(program.name, GL_FRAGMENT_SHADER,
                 fmt::format("{}void main() {{ {} }}", kFragmentHead, shader.body).c_str());
    glBindAttribLocation(program.name, kPosition, "a_position");
    glBindAttribLocation(program.name, kColor, "a_color");
    glBindAttribLocation(program.name, kTexCoord, "a_texCoord");
    glLinkProgram(program.name);

    GLint linked = GL_FALSE;
    glGetProgramiv(program.name, GL_LINK_STATUS, &linked);
    if (!linked) log("a shader does not compile: {}", shader.body);
    program.view = glGetUniformLocation(program.name, "u_view");
    program.threshold = glGetUniformLocation(program.name, "u_threshold");
    return program;
}

Image Renderer::readPixels(Size pixels) const {
    return readFrom(0, pixels);
}

Image Renderer::readFrom(unsigned frameBuffer, Size pixels) {
    Image image{static_cast<int>(pixels.width), static_cast<int>(pixels.height)};
    const std::ptrdiff_t stride = 4l * image.width;
    image.pixels.resize(stride * image.height);
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    // They arrive bottom row first. What the screen shows has no transparency.
    for (auto top = image.pixels.begin(), bottom = image.pixels.end() - stride; top < bottom; bottom -= stride) {
        std::swap_ranges(top, top + stride, bottom);
        top += stride;
    }
    for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) image.pixels[alpha] = 255;
    return image;
}

}  // namespace engine
