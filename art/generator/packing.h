#pragma once

#include <vector>

#include "kit/image.h"

namespace art {

/// The top left corner of a packed box.
struct Slot {
    int x, y;
};

struct Packing {
    Size size;
    std::vector<Slot> slots;
};

/// Shelves the boxes, tallest first, in rows of at most `width`, each with `padding` all round.
Packing pack(const std::vector<Size>& boxes, int width, int padding);

/// Packs the frames of a sheet about as wide as high.
Packing packSheet(const std::vector<Size>& frames);

/// Copies a frame into its slot and repeats its edges outwards, so that filtering never reads a neighbour.
void placeFrame(const Image& sheet, const Image& frame, Slot slot);

}  // namespace art
