// What the desktop shows of the game outside its window: the icon of its menu entry.

#include "kit/kit.h"

namespace art {
namespace {

const Area kArea("desktop", [](Catalog& art) {
    const Brush face = rimmed(rounded(44), kWine.paint(), 8) + cardFan({0x3E, 0x2E, 0x0E}).at(128, 142, 200, 150) +
                       chip(100'000).at(128, 52, 76, 76);
    art.picture("Desktop/gamehall.png", {256, 256}, face);
});

}  // namespace
}  // namespace art
