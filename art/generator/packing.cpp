/*
 * Arranges boxes in rows and copies frames into their places. packSheet() chooses a width for
 * pack() and reserves kFramePadding round each frame; placeFrame() fills exactly that border, so
 * it needs slots packed with at least as much.
 */
#include "generator/packing.h"

#include <cmath>
#include <numeric>
#include <stdexcept>

namespace art {
namespace {

constexpr int kFramePadding = 1;
constexpr int kLargestTexture = 4096;

}  // namespace

Packing pack(const std::vector<Size>& boxes, int width, int padding) {
    std::vector<size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), 0);
    // With the tallest first, no later box outgrows its row. A stable sort keeps equal heights in
    // the given order.
    std::ranges::stable_sort(order, std::greater(), [&](size_t i) { return boxes[i].h; });

    Packing packing{{1, 1}, std::vector<Slot>(boxes.size())};
    Slot next{0, 0};
    for (const size_t i : order) {
        const Size padded{boxes[i].w + 2 * padding, boxes[i].h + 2 * padding};
        // A box wider than the limit still gets placed, at the start of a row.
        if (next.x > 0 && next.x + padded.w > width) next = {0, packing.size.h};
        packing.slots[i] = {next.x + padding, next.y + padding};
        next.x += padded.w;
        packing.size = {std::max(packing.size.w, next.x), std::max(packing.size.h, next.y + padded.h)};
    }
    return packing;
}

Packing packSheet(const std::vector<Size>& frames) {
    double area = 0;
    for (const auto [w, h] : frames) area += (w + 2.0 * kFramePadding) * (h + 2.0 * kFramePadding);
    // Four frames of 98 by 98 pad to an area of 40000, so the width is 200 * 1.25 = 250 and they
    // form two rows of two.
    Packing packing = pack(frames, std::min<int>(std::sqrt(area) * 1.25, kLargestTexture), kFramePadding);
    if (packing.size.h > kLargestTexture) packing = pack(frames, kLargestTexture, kFramePadding);
    if (std::max(packing.size.w, packing.size.h) > kLargestTexture) {
        throw std::runtime_error("the frames do not fit in one texture");
    }
    return packing;
}

void placeFrame(const Image& sheet, const Image& frame, Slot slot) {
    const auto [w, h] = frame.size();
    for (int y = -kFramePadding; y < h + kFramePadding; ++y) {
        const std::uint32_t* from = &frame.pixel(0, std::clamp(y, 0, h - 1));
        std::uint32_t* to = &sheet.pixel(slot.x, slot.y + y);
        for (int x = -kFramePadding; x < w + kFramePadding; ++x) to[x] = from[std::clamp(x, 0, w - 1)];
    }
}

}  // namespace art
