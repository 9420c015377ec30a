// The frame differ on canvases recorded by hand: no window, no graphics driver.

#include <gmock/gmock.h>

#include "engine/gfx/frame_differ.h"

namespace engine {
namespace {

constexpr Size kPixels{1280, 720};
// The cap handed to changedBoxes; the merging test has far more changes than this, so it cannot
// pass without merging.
constexpr int kMostBoxes = 8;
constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
// The whole of kPixels as a box. Right and top are exclusive, so it has to follow any change to
// kPixels.
constexpr PixelBox kFrame{0, 0, 1280, 720};

/// One filled rectangle of a frame, in points, and what it is painted with.
struct Patch {
    Rect area;
    Color color = kWhite;
    std::optional<Rect> clip;
};

// Builds a canvas that covers kPixels whatever the scale: at a scale of 2 it spans 640 by 360
// points, still 1280 by 720 pixels. The patches are drawn in list order, so a later one lies in
// front.
Canvas frameOf(const std::vector<Patch>& patches, Vec2 pixelScale = {1, 1}) {
    Canvas canvas;
    canvas.reset({0, 0, kPixels.width / pixelScale.x, kPixels.height / pixelScale.y}, pixelScale);
    for (const Patch& patch : patches) {
        // Captures the loop's patch by reference, so it has to run within this round, directly or
        // inside clipped().
        const auto fill = [&] { canvas.fill(patch.area, {}, {.color = patch.color}); };
        patch.clip ? canvas.clipped(*patch.clip, fill) : fill();
    }
    return canvas;
}

/// The pixels of `area` that no box holds.
long missedPixels(const std::vector<PixelBox>& boxes, const Rect& area) {
    long missed = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.top()); ++y) {
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.right()); ++x) {
            // Adds one for a pixel outside every box, so a pixel that two boxes share is not
            // counted twice.
            missed += std::ranges::none_of(boxes, [&](const PixelBox& box) {
                return x >= box.left && x < box.right && y >= box.bottom && y < box.top;
            });
        }
    }
    return missed;
}

const Rect kStill{1100, 600, 60, 60};  // Far from every change: never drawn again.
// These three share no pixel with each other or with kStill, so a box that is missing for one
// cannot be hidden by a box for another.
const Rect kA{100, 100, 40, 40};
const Rect kB{300, 200, 40, 40};
const Rect kC{500, 300, 40, 40};

// Each change must be found where it was and where it is now; what lies far from it is left alone.
TEST(FrameDiffer, FindsEveryChangedQuadAndNothingFarFromIt) {
    // `changed` lists the areas that must be redrawn: a moved patch has both its old and its new
    // place there, a recoloured one just the place it kept.
    const struct {
        const char* what;
        std::vector<Patch> before;
        std::vector<Patch> after;
        std::vector<Rect> changed;
    } cases[] = {
        {"moved", {{kStill}, {kA}}, {{kStill}, {kB}}, {kA, kB}},
        {"recoloured", {{kStill}, {kA}}, {{kStill}, {kA, kRed}}, {kA}},
        {"removed from the middle", {{kA}, {kB}, {kStill}}, {{kA}, {kStill}}, {kB}},
        {"removed from the end", {{kStill}, {kA}, {kB}}, {{kStill}, {kA}}, {kB}},
        {"one of two alike removed", {{kStill}, {kA}, {kA}}, {{kStill}, {kA}}, {kA}},
        {"added in the middle", {{kA}, {kStill}}, {{kA}, {kB}, {kStill}}, {kB}},
        {"added at the end", {{kStill}, {kA}}, {{kStill}, {kA}, {kC}}, {kC}},
        {"added to an empty frame", {}, {{kA}}, {kA}},
        {"put in front of another", {{kStill}, {kA, kRed}, {kA, kGreen}}, {{kStill}, {kA, kGreen}, {kA, kRed}}, {kA}},
        {"clipped to less", {{kStill}, {kA, kRed, kA}}, {{kStill}, {kA, kRed, Rect{100, 100, 20, 40}}}, {kA}},
        {"replaced by another here and there", {{kStill}, {kA}, {kB}}, {{kStill}, {kC}, {kA, kRed}}, {kA, kB, kC}},
    };
    for (const auto& each : cases) {
        const std::vector<PixelBox> boxes =
            changedBoxes(frameOf(each.before), frameOf(each.after), kPixels, kMostBoxes);
        // The boxes may be larger than the change, so coverage is tested and not their exact
        // shape.
        for (const Rect& changed : each.changed) EXPECT_EQ(missedPixels(boxes, changed), 0) << each.what;
        // All 60 * 60 = 3600 pixels of kStill must lie outside the boxes, including where a
        // removal or an insertion shifts its index in the list.
        EXPECT_EQ(missedPixels(boxes, kStill), kStill.width * kStill.height) << each.what << " draws a still quad";
    }
}

TEST(FrameDiffer, AFrameLikeTheLastHasNoBoxes) {
    // Two canvases are recorded from this list, so they must be found alike by content. The
    // clipped patch makes the clip part of that comparison.
    const std::vector<Patch> frame{{kA}, {kB, kRed, Rect{0, 0, 320, 240}}, {kStill}};
    EXPECT_THAT(changedBoxes(frameOf(frame), frameOf(frame), kPixels, kMostBoxes), testing::IsEmpty());
}

TEST(FrameDiffer, AnotherViewOrScaleChangesTheWholeFrame) {
    // The patch is the same in points, but at scale 2 it lands on other pixels, so a comparison in
    // points alone would wrongly find nothing.
    EXPECT_THAT(changedBoxes(frameOf({{kA}}), frameOf({{kA}}, {2, 2}), kPixels, kMostBoxes),
                testing::ElementsAre(kFrame));
}

// Scattered changes are merged into the few boxes that a frame may redraw, none lost, none beyond the frame.
TEST(FrameDiffer, ManyChangesMergeIntoFewBoxesWithinTheFrame) {
    std::vector<Patch> before;
    std::vector<Patch> after;
    std::vector<Rect> changed;
    for (int i = 0; i < 30; ++i) {
        // Steps of 40 with patches 12 wide leave 28 free columns between neighbours. The last one
        // starts at 1160, 667, so all thirty lie inside the frame.
        const Rect area{static_cast<float>(40 * i), static_cast<float>(23 * i % 700), 12, 12};
        before.push_back({area});
        after.push_back({area, kRed});
        changed.push_back(area);
    }
    // Spans 1260 to 1320 by 700 to 760, so just its lower left 20 by 20 pixels are in the frame,
    // and those alone are expected below.
    const Rect overTheEdge{1260, 700, 60, 60};
    after.push_back({overTheEdge});
    changed.push_back({1260, 700, 20, 20});

    const std::vector<PixelBox> boxes = changedBoxes(frameOf(before), frameOf(after), kPixels, kMostBoxes);
    EXPECT_LE(std::ssize(boxes), kMostBoxes);
    for (const Rect& area : changed) EXPECT_EQ(missedPixels(boxes, area), 0) << area.x << ", " << area.y;
    // Clipping a box to the frame must leave it as it was, which holds only for a box that does
    // not reach outside.
    for (const PixelBox& box : boxes) EXPECT_EQ(box & kFrame, box);
}

TEST(FrameDiffer, BoxesMergeWhereTheyOverlapOrNearlyTouch) {
    const struct {
        const char* what;
        std::vector<PixelBox> boxes;
        std::vector<PixelBox> merged;
    } cases[] = {
        {"apart", {{0, 0, 10, 10}, {100, 100, 110, 110}}, {{0, 0, 10, 10}, {100, 100, 110, 110}}},
        {"overlapping", {{0, 0, 10, 10}, {5, 5, 15, 15}}, {{0, 0, 15, 15}}},
        {"side by side", {{0, 0, 10, 10}, {10, 0, 20, 10}}, {{0, 0, 20, 10}}},
        {"joined through a third", {{0, 0, 10, 10}, {20, 0, 30, 10}, {8, 0, 22, 10}}, {{0, 0, 30, 10}}},
        {"empty", {{0, 0, 10, 10}, {50, 50, 50, 60}}, {{0, 0, 10, 10}}},
    };
    for (const auto& each : cases) {
        std::vector<PixelBox> boxes;
        // The order counts for "joined through a third": the first two are 10 pixels apart and
        // stay separate until the third, from 8 to 22, overlaps both. Merging with one of them
        // must therefore lead on to the other.
        for (const PixelBox& box : each.boxes) addBox(boxes, box);
        EXPECT_THAT(boxes, testing::UnorderedElementsAreArray(each.merged)) << each.what;
    }

    // Filled directly and not through addBox, so that mergeDown alone picks the pair. Joining the
    // first two gives 22 * 10 = 220 pixels, 20 more than their own 200; joining either with the
    // far box would add hundreds of thousands.
    std::vector<PixelBox> three{{0, 0, 10, 10}, {12, 0, 22, 10}, {600, 600, 610, 610}};
    mergeDown(three, 2);
    EXPECT_THAT(three, testing::UnorderedElementsAre(PixelBox{0, 0, 22, 10}, PixelBox{600, 600, 610, 610}))
        << "the two that add the least area";
}

}  // namespace
}  // namespace engine
