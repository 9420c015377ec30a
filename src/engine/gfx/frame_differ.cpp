#include "engine/gfx/frame_differ.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <functional>
#include <tuple>
#include <utility>

namespace engine {
namespace {

/// How far the matching of two frames looks ahead for a quad that has been added or removed.
constexpr int kLookAhead = 32;

std::uint64_t digestOf(const void* data, std::size_t bytes, std::uint64_t seed) {
    std::uint64_t hash = seed ^ 0xcbf29ce484222325ull;
    const auto* byte = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < bytes; ++i) hash = (hash ^ byte[i]) * 0x100000001b3ull;
    return hash;
}

std::uint64_t digestOf(const Canvas::Batch& batch) {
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

/// Whether a quad of one frame draws just as one of the other.
bool same(const Canvas& one, const FrameQuads& ones, std::size_t a, const Canvas& other, const FrameQuads& others,
          std::size_t b) {
    if (ones.digest[a] != others.digest[b]) return false;
    const Canvas::Batch& first = one.batches()[ones.batch[a]];
    const Canvas::Batch& second = other.batches()[others.batch[b]];
    return first.texture == second.texture && first.state == second.state &&
           // The same bytes draw the same pixels; 0 against -0 only costs a redraw.
           // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison)
           std::memcmp(&one.vertices()[4 * a], &other.vertices()[4 * b], 4 * sizeof(Canvas::Vertex)) == 0;
}

/// What is left of `box` once the widest strip along one whole side of it is taken away that lies within `over` and
/// that `hidden` says is painted over; the strip is found by halving, as every part of a hidden strip is hidden
/// too.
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

FrameQuads::FrameQuads(const Canvas& canvas, Size pixels) {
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

// Whether a quad paints every pixel of `box` opaque, whatever lies beneath: an upright rectangle over all of the box,
// within its scissor, with the plain program and no mask, in full alpha, from pixels of its picture that are opaque
// wherever the box samples them. Such a pixel's colour is the quad's alone, to the byte, as the blending then takes
// nothing from below.
bool hides(const Canvas& canvas, const FrameQuads& quads, std::size_t quad, const PixelBox& box) {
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

// A pixel's colour follows from the quads that may touch it, in their order. The quads that the two frames share are
// matched in order; where no unmatched quad of either frame may touch a pixel, it is the same in both.
std::vector<PixelBox> changedBoxes(const Canvas& before, const Canvas& after, Size pixels, int mostBoxes) {
    const PixelBox frame{0, 0, static_cast<int>(pixels.width), static_cast<int>(pixels.height)};
    if (before.view() != after.view() || before.pixelScale() != after.pixelScale()) return {frame};

    const FrameQuads old(before, pixels);
    const FrameQuads now(after, pixels);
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
        const FrameQuads& quads = change.old ? old : now;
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

}  // namespace engine
