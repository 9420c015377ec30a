#include "engine/base/heap.h"

#include <malloc.h>

#include <algorithm>
#include <cstddef>

namespace engine::heap {
namespace {

/// How often it looks, in steps: some two seconds.
constexpr int kStepsBetweenLooks = 60;
/// How far the heap in use must fall below its highest since the last time for its pages to be worth a walk of the
/// heap, which takes a millisecond or two after a flood.
constexpr std::size_t kWorthGivingBack = 4 << 20;

struct Watch {
    int steps = 0;
    std::size_t highest = 0;
};

Watch& watch() {
    static Watch instance;
    return instance;
}

/// In every arena, the driver's threads' too. Blocks in mappings of their own go back by themselves when freed.
std::size_t inUse() {
    return mallinfo2().uordblks;
}

}  // namespace

void giveBack() {
    malloc_trim(0);
    watch().highest = inUse();
}

void step() {
    Watch& seen = watch();
    if (++seen.steps < kStepsBetweenLooks) return;
    seen.steps = 0;
    const std::size_t now = inUse();
    seen.highest = std::max(seen.highest, now);
    if (seen.highest - now >= kWorthGivingBack) giveBack();
}

}  // namespace engine::heap
