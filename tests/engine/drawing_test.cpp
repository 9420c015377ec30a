/*
 * Draws small scenes through the test driver and checks the pixels, the batches or the count of
 * frames that come out. Pictures are made in memory or saved to the scratch folder, so the
 * expected colours and sizes follow from the numbers in each test. The Presenting tests run once
 * for each way a frame can reach the window: they change a stage, step, compare the frame with one
 * drawn whole, and read window().drawnFrames().partial to see whether only a part was drawn. The
 * rest covers text, fonts, unreadable files and the loading and unloading of textures.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/driver.h"

namespace engine {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};

Image filled(int side, Color color) {
    Image image{side, side};
    for (int i = 0; i < side * side; ++i) image.pixels.insert(image.pixels.end(), {color.r, color.g, color.b, 255});
    return image;
}

/// Opaque on its left half, clear on its right.
Picture halfClear() {
    // One white texel and one clear one. Stretched to 200 by 200 it is a mask that lets through
    // the left 100 columns.
    const auto pixels = [] { return Image{2, 1, {255, 255, 255, 255, 0, 0, 0, 0}}; };
    return {std::make_shared<Texture>(Size{2, 1}, pixels), {0, 0, 2, 1}};
}

struct DrawingTest : Driver {
    DrawingTest() = default;
    DrawingTest(const char* videoDriver, bool keepBuffer) : Driver(videoDriver, keepBuffer) {}

    // The bytes are PNG whatever the name says, so tests may also save under a name such as
    // white.bin.
    std::string save(const char* name, const Image& image) {
        EXPECT_TRUE(image.savePng(scratch() / name));
        return scratch() / name;
    }

    /// How many pixels are neither black nor fully lit: the blurred rim of white text.
    static double blurredShare(const Image& image) {
        // Only the red channel is read, which is enough for white text on black. With 100 pixels
        // above 20, of which 25 are below 235, the share is 0.25. An image with nothing lit gives
        // 0/0, which is not a number, and a comparison with it fails.
        int lit = 0;
        int blurred = 0;
        for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
            lit += image.pixels[i] > 20;
            blurred += image.pixels[i] > 20 && image.pixels[i] < 235;
        }
        return static_cast<double>(blurred) / lit;
    }
};

TEST_F(DrawingTest, BlendsTintsAndFadesChildren) {
    scene().add<ColorLayer>({}, kBlue);
    // Until it is told to fade its children, the group keeps its opacity to itself, so the sprite
    // in it is drawn in full red.
    auto* group = scene().add<Node>({.opacity = 128});
    auto* sprite = group->add<Sprite>({.at = {100, 100}}, save("white.bin", filled(40, kWhite)));
    sprite->setColor(kRed);
    EXPECT_EQ(pixel({100, 100}), kRed);

    group->setFadesChildren(true);
    // Half covered: red 255 * 128 / 255 = 128, and of the blue beneath 255 * 127 / 255 = 127 is
    // left.
    EXPECT_EQ(pixel({100, 100}), (Color{128, 0, 127}));
    sprite->setAdditive(true);
    // Additive drawing adds the same 128 of red but takes nothing from what lies beneath, so blue
    // stays 255.
    EXPECT_EQ(pixel({100, 100}), (Color{128, 0, 255}));
    // The sprite is 40 wide and centred on 100, so it ends at 120 and this point shows the
    // background.
    EXPECT_EQ(pixel({121, 100}), kBlue);
}

TEST_F(DrawingTest, StencilsNestInsideEachOtherAndInsideAScissor) {
    // The masks are centred on (200, 200) inside the scissor node, which is (300, 300) on the
    // screen. Unturned, the mask shows what is left of x = 300; turned by 90 degrees its opaque
    // half points up and shows what is above y = 300.
    const auto leftHalfOf = [](Size size, float rotation) {
        auto stencil = make<Sprite>(halfClear());
        stencil->stretchTo(size);
        stencil->setPosition({200, 200});
        stencil->setRotation(rotation);
        return stencil;
    };
    auto* scissor = scene().add<ScissorNode>({.at = {100, 100}}, Size{400, 300});
    auto* left = scissor->add<StencilNode>({}, leftHalfOf({800, 800}, 0));
    left->add<StencilNode>({}, leftHalfOf({800, 800}, 90))->add<ColorLayer>({.at = {-100, -100}}, kRed);
    // Added after the inner mask but beside it, so only the left mask and the scissor may cut this
    // strip. It would be missing if the inner mask were still in force.
    left->add<ColorLayer>({}, kBlue, 255, Size{400, 50});

    EXPECT_EQ(pixel({200, 350}), kRed);
    EXPECT_EQ(pixel({200, 120}), kBlue) << "the inner mask has ended";
    // In turn: right of the left mask, below the inner mask, left of the scissor, above the
    // scissor, and at the height of the blue strip but right of the left mask.
    for (const Vec2 outside : {Vec2{400, 350}, Vec2{200, 250}, Vec2{90, 350}, Vec2{200, 410}, Vec2{400, 120}}) {
        EXPECT_EQ(pixel(outside), kBlack) << outside.x << ", " << outside.y;
    }
}

// Sampled at its nearest texel, a picture that lies on whole pixels is drawn just as filtered, for less. Any other is
// filtered.
TEST(Canvas, OnlyAPictureUprightOnWholePixelsIsSampledAtItsNearestTexel) {
    // The loaders return no pixels, because these cases look at the batch the canvas records and
    // need only the size of the texture.
    const auto sheet = std::make_shared<Texture>(Size{64, 64}, [] { return std::nullopt; });
    const Picture whole{sheet, {0, 0, 64, 64}};
    const Picture part{sheet, {8, 4, 16, 8}};
    const Picture partBetweenTexels{sheet, {8.5f, 4, 16, 8}};
    const Picture dot{std::make_shared<Texture>(Size{1, 1}, [] { return std::nullopt; }), {0, 0, 1, 1}};
    // What decides is window pixels per texel. At a pixel scale of 2, an area of 64 spreads 64
    // texels over 128 pixels and is filtered, while an area of 32 gives 64 pixels and is not. The
    // mirrored case maps x to 300 - x, which still ends on whole pixels.
    const struct {
        const char* what;
        const Picture& picture;
        Rect area;
        Affine transform;
        Vec2 pixelScale;
        bool nearest;
    } cases[] = {
        {"on whole pixels", whole, {100, 50, 64, 64}, {}, {1, 1}, true},
        {"part of a sheet on whole pixels", part, {10, 20, 16, 8}, {}, {1, 1}, true},
        {"mirrored", whole, {0, 0, 64, 64}, {-1, 0, 0, 1, 300, 0}, {1, 1}, true},
        {"half a pixel off", whole, {100.5f, 50, 64, 64}, {}, {1, 1}, false},
        {"part between texels", partBetweenTexels, {10, 20, 16, 8}, {}, {1, 1}, false},
        {"stretched", whole, {100, 50, 96, 64}, {}, {1, 1}, false},
        {"turned a quarter", whole, {0, 0, 64, 64}, {0, 1, -1, 0, 300, 100}, {1, 1}, false},
        {"on a window of twice the pixels", whole, {100, 50, 64, 64}, {}, {2, 2}, false},
        {"at half size on such a window", whole, {100, 50, 32, 32}, {}, {2, 2}, true},
        {"a single texel, always sampled at its nearest", dot, {100, 50, 300, 20}, {}, {1, 1}, false},
    };
    for (const auto& each : cases) {
        // A new canvas for each case, so that the single batch found belongs to this picture.
        Canvas canvas;
        canvas.reset({0, 0, 1280, 720}, each.pixelScale);
        canvas.draw(each.picture, each.area, each.transform, {});
        ASSERT_EQ(canvas.batches().size(), 1u) << each.what;
        EXPECT_EQ(canvas.batches().back().state.nearest, each.nearest) << each.what;
    }
}

TEST_F(DrawingTest, APictureOnWholePixelsShowsEachTexelOnItsPixel) {
    Image speckled{9, 7};
    for (int i = 0; i < 9 * 7; ++i) {
        // The value wraps at 256: texel 7 gives 259, stored as 3. As 37 is odd, no two of the 63
        // texels share a value, so a shift by one or a blend of neighbours shows up.
        const auto value = static_cast<std::uint8_t>(i * 37);
        speckled.pixels.insert(speckled.pixels.end(), {value, static_cast<std::uint8_t>(255 - value), 80, 255});
    }
    // Centred on the middle of a pixel, its odd sides end on whole pixels.
    scene().add<Sprite>({.at = {100.5f, 100.5f}}, save("speckled.png", speckled));
    const Image frame = capture();
    for (int row = 0; row < 7; ++row) {
        for (int column = 0; column < 9; ++column) {
            const std::size_t texel = 4 * (9 * row + column);
            // Nine columns centred on 100.5 run from 96 to 105, and seven rows from 97 to 104. The
            // stage counts upwards and the image downwards from 720, so the top row of the picture
            // is row 616 of the frame.
            const std::size_t pixel = 4 * (static_cast<std::size_t>(frame.width) * (720 - 104 + row) + 96 + column);
            EXPECT_TRUE(std::equal(&speckled.pixels[texel], &speckled.pixels[texel] + 3, &frame.pixels[pixel]))
                << column << ", " << row;
        }
    }
}

/// A way for frames to reach the screen. Offscreen the window is swapped whole. On $DISPLAY the driver may keep the
/// window's buffer: by copying boxes of it to the screen (GLX), or by keeping it when it is swapped (EGL); and the
/// window is also tried swapped whole there, as on a driver that offers neither.
struct Path {
    const char* name;
    bool onDisplay;
    bool keepBuffer;
    // Only has an effect together with onDisplay: it makes SDL use EGL on X11 in place of GLX.
    bool egl = false;
};

constexpr Path kPaths[] = {
    {"Offscreen", false, true},
    {"CopiedInBoxes", true, true},
    {"PreservedOnSwap", true, true, true},
    {"SwappedOnDisplay", true, false},
};

struct Presenting : DrawingTest, testing::WithParamInterface<Path> {
    // videoDriver() runs before the Driver base is built, so the environment variable is set by
    // the time the window is made. GetParam() is static and can be called this early.
    Presenting() : DrawingTest(videoDriver(GetParam()), GetParam().keepBuffer) {}

    static const char* videoDriver(const Path& path) {
        const bool display = path.onDisplay && std::getenv("DISPLAY");
        // The variable outlives the test within the process, so the other paths have to clear it
        // or they would get EGL as well.
        path.egl&& display ? setenv("SDL_VIDEO_X11_FORCE_EGL", "1", 1) : unsetenv("SDL_VIDEO_X11_FORCE_EGL");
        // Without a display the fixture is still built, on the offscreen driver, and SetUp() then
        // skips the test.
        return display ? "x11" : "offscreen";
    }

    void SetUp() override {
        if (GetParam().onDisplay && !std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display";
        // The kind the window really got is compared with what the path asks for, so that a test
        // does not pass by quietly running on another path. Only a display whose driver cannot
        // keep the buffer is a reason to skip; a wrong kind of kept buffer is a failure.
        const WindowBuffer::Kind kind = window().bufferKind();
        if (!GetParam().keepBuffer || !GetParam().onDisplay) {
            ASSERT_EQ(kind, WindowBuffer::Kind::Swapped);
        } else if (kind == WindowBuffer::Kind::Swapped) {
            GTEST_SKIP() << "the display's driver cannot keep the window's buffer";
        } else {
            ASSERT_EQ(kind, GetParam().egl ? WindowBuffer::Kind::Preserved : WindowBuffer::Kind::CopiedInBoxes);
        }
    }

    // Notes the calls in the order they come, so a test can also see one that is doubled or
    // missing.
    struct Events : Application {
        bool onLaunch() override { return true; }
        void onBackground() override { heard.emplace_back("background"); }
        void onForeground() override { heard.emplace_back("foreground"); }
        std::vector<std::string> heard;
    } events;

    // Presents the stage once, then moves the sprite by 20 and compares. The caller thus starts
    // from a window that already has a frame behind it and has drawn a change.
    Sprite* aStageWithAMovingPart() {
        const std::string white = save("white.png", filled(40, kWhite));
        scene().add<ColorLayer>({}, kBlue);
        scene().add<Label>({.at = {640, 600}}, "金币 100");
        auto* moving = scene().add<Sprite>({.at = {300, 300}}, white);
        EXPECT_TRUE(window().present());
        moving->setPosition({320, 300});
        step();
        expectDrawnAsWhole("before");
        return moving;
    }
};

// GoogleTest finds this by its name and the type of its argument, and prints the name instead of
// the bytes of the struct.
void PrintTo(const Path& path, std::ostream* out) {
    *out << path.name;
}

// The names become part of the test names, so they must be unique and may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Paths, Presenting, testing::ValuesIn(kPaths),
                         [](const testing::TestParamInfo<Path>& path) { return path.param.name; });

/// After each change only what it touched is drawn again, and the frame is still the one drawn whole.
TEST_P(Presenting, AFrameDrawnInPartIsTheFrameDrawnWhole) {
    const std::string white = save("white.png", filled(40, kWhite));
    scene().add<ColorLayer>({}, kBlue);
    auto* back = scene().add<Sprite>({.at = {300, 300}}, white);
    auto* front = scene().add<Sprite>({.at = {320, 310}, .opacity = 200}, white);
    auto* twin = scene().add<Sprite>({.at = {320, 310}, .opacity = 200}, white);
    // The clip covers x from 600 to 700. Its two sprites cover 610 to 650 and 670 to 710, so the
    // second is cut at its right side; once the clip is 40 wide, the first is cut at 640 and the
    // second is gone.
    auto* scissor = scene().add<ScissorNode>({.at = {600, 200}}, Size{100, 100});
    auto* clipped = scissor->add<Sprite>({.at = {30, 50}}, white);
    scissor->add<Sprite>({.at = {90, 50}}, white);
    auto stencil = make<Sprite>(halfClear());
    stencil->stretchTo({200, 200});
    auto* masked = scene().add<StencilNode>({.at = {900, 400}}, std::move(stencil));
    masked->add<ColorLayer>({}, kRed, 255, Size{200, 200});
    auto* label = scene().add<Label>({.at = {200, 600}}, "金币 100");

    // The changes build on each other and are not undone, so their order matters: "shown again"
    // needs "hidden" before it, and "put in front" acts on the sprite where the second move left
    // it.
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"moved",
         [&] {
             back->setPosition({500, 500});
         }},
        {"moved back under another",
         [&] {
             back->setPosition({310, 300});
         }},
        {"rotated", [&] { front->setRotation(30); }},
        {"scaled", [&] { front->setScale(1.7f); }},
        {"hidden", [&] { front->setVisible(false); }},
        {"shown again", [&] { front->setVisible(true); }},
        {"put in front", [&] { back->setZ(5); }},
        {"one of two alike removed", [&] { twin->remove(); }},
        {"tinted", [&] { back->setColor(kRed); }},
        {"faded", [&] { back->setOpacity(90); }},
        {"given new text", [&] { label->setText("金币 2000"); }},
        {"clipped to less",
         [&] {
             scissor->setSize({40, 100});
         }},
        {"masked elsewhere",
         [&] {
             masked->stencil().setPosition({60, 0});
         }},
        {"added",
         [&] {
             scene().add<Sprite>({.at = {640, 360}}, white);
         }},
        {"removed from the clip", [&] { clipped->remove(); }},
    };
    capture();
    expectDrawnAsWhole("at first");  // The first is drawn straight into the window, and the next into its picture.
    for (const auto& [what, change] : changes) {
        // Read anew for each change. The change, the step and the comparison together must add
        // exactly one partial frame: none would mean it was drawn whole or not at all, two that
        // something was drawn twice.
        const int partial = window().drawnFrames().partial;
        change();
        step();
        expectDrawnAsWhole(what);
        EXPECT_EQ(window().drawnFrames().partial, partial + 1) << what << " is drawn in part";
    }
}

// Where a picture that both frames share paints over a change in full, nothing beneath it is drawn again.
TEST_P(Presenting, AChangeUnderAnOpaquePictureIsNotDrawn) {
    const std::string white = save("white.png", filled(40, kWhite));
    scene().add<ColorLayer>({}, kBlue);
    auto* under = scene().add<Sprite>({.at = {300, 300}}, white);
    Image rimmed = filled(40, kWhite);  // Clear along its right edge.
    // Columns 32 to 39 of each row are cleared, 8 pixels of 4 bytes.
    for (int y = 0; y < 40; ++y) std::fill_n(&rimmed.pixels[4 * (40 * y + 32)], 4 * 8, 0);
    const Picture coverPicture{std::make_shared<Texture>(Size{40, 40}, [rimmed] { return rimmed; }), {0, 0, 40, 40}};
    auto* cover = scene().add<Sprite>({.at = {320, 320}}, coverPicture);
    // The cover now reaches from 220 to 420 both ways. Its clear edge is stretched fivefold to 40,
    // so it hides what lies beneath only from x = 220 to 380.
    cover->stretchTo({200, 200});
    cover->setColor(kRed);
    auto* label = scene().add<Label>({.at = {320, 320}}, "金币 100");
    capture();
    expectDrawnAsWhole("at first");

    const int partial = window().drawnFrames().partial;
    // At 1.5 times its size the sprite is 60 wide and covers x from 300 to 360 and y from 280 to
    // 340, all of it behind the opaque part.
    under->setPosition({330, 310});
    under->setScale(1.5f);
    step();
    expectDrawnAsWhole("changed under the cover");
    EXPECT_EQ(window().drawnFrames().partial, partial) << "nothing is drawn again";

    // At 215 the sprite covers 185 to 245 and sticks out on the left of 220. At 400 it covers 370
    // to 430 and shows through the clear edge. At opacity 250 the cover no longer hides anything
    // in full, so what is beneath it counts again.
    for (const auto& [what, change] : std::vector<std::pair<const char*, std::function<void()>>>{
             {"given new text over the cover", [&] { label->setText("金币 2000"); }},
             {"moved half out from under the cover",
              [&] {
                  under->setPosition({215, 320});
              }},
             {"moved half out from under its clear edge",
              [&] {
                  under->setPosition({400, 320});
              }},
             {"under a cover that fades", [&] { cover->setOpacity(250); }},
         }) {
        change();
        step();
        expectDrawnAsWhole(what);
    }
    // One partial frame for each of the four changes, counted from before the hidden move, which
    // added none.
    EXPECT_EQ(window().drawnFrames().partial, partial + 4);
}

// The buffer is made anew at the new size, and what is on the screen is drawn again to fill it.
TEST_P(Presenting, AResizedWindowIsDrawnWholeAtItsNewSize) {
    Sprite* moving = aStageWithAMovingPart();
    resizeWindow({1000, 600}, events);
    EXPECT_EQ(expectDrawnAsWhole("resized, in a picture taken before it is presented").width, 1000);

    moving->setPosition({500, 300});
    step();
    expectDrawnAsWhole("moved after the resize");
    // The count is taken only after the first move at the new size, so how that frame was drawn is
    // left open; from the second move on, drawing in part must work again.
    const int partial = window().drawnFrames().partial;
    moving->setPosition({520, 300});
    step();
    expectDrawnAsWhole("moved again");
    EXPECT_EQ(window().drawnFrames().partial, partial + 1) << "drawn in part again";
    // This takes care of whatever is still to be presented, so that the next call has nothing left
    // to show and must return false.
    window().present();
    EXPECT_FALSE(window().present()) << "nothing changed";
}

TEST_P(Presenting, AWindowRestoredFromTheBackgroundShowsWhatChangedMeanwhile) {
    Sprite* moving = aStageWithAMovingPart();
    changeWindow(WindowChange::Minimised, events);
    // Moved while nothing can be shown: the change must be kept, not dropped, until the window is
    // back.
    moving->setPosition({700, 200});
    step();
    EXPECT_FALSE(window().present()) << "nothing is drawn in the background";

    changeWindow(WindowChange::Restored, events);
    EXPECT_TRUE(window().present());
    expectDrawnAsWhole("restored");
    EXPECT_THAT(events.heard, testing::ElementsAre("background", "foreground"));
}

// A window that is shown again has lost what the screen showed of it, and not only where the stage has changed.
TEST_P(Presenting, AHiddenWindowPresentsNothingAndAllOfItWhenShownAgain) {
    Sprite* moving = aStageWithAMovingPart();
    changeWindow(WindowChange::Hidden, events);
    moving->setPosition({700, 200});
    step();
    // The stage has changed, so false here can only come from the window being hidden.
    EXPECT_FALSE(window().present());

    changeWindow(WindowChange::Shown, events);
    EXPECT_TRUE(window().present());
    expectDrawnAsWhole("shown again");
    window().present();
    EXPECT_FALSE(window().present()) << "nothing changed";
}

TEST_F(DrawingTest, ProgressShowsItsShare) {
    const std::string white = save("white.png", filled(100, kWhite));
    // The picture covers x from 50 to 150, and 30 % of it ends at 80: 75 is lit and 85 is dark.
    scene().add<Progress>({.at = {100, 100}}, white, Progress::Fill::Rightwards, 30);
    // 40 % of a turn is 144 degrees, clockwise from the top. The lit points lie at 45 and 135
    // degrees, the dark ones at about 167 and 347.
    scene().add<Progress>({.at = {300, 100}}, white, Progress::Fill::Clockwise, 40);

    for (const Vec2 lit : {Vec2{75, 100}, Vec2{345, 145}, Vec2{345, 55}}) EXPECT_EQ(pixel(lit), kWhite);
    for (const Vec2 dark : {Vec2{85, 100}, Vec2{310, 55}, Vec2{290, 145}}) EXPECT_EQ(pixel(dark), kBlack);
}

TEST_F(DrawingTest, ChineseTextBreaksAtTheWidthAndFitsWhenAsked) {
    // Twelve characters of 20 each make 240 on one line. At a width of 100 five fit on a line,
    // which gives three lines of 25. Fitted into 120, the text is made smaller instead of broken.
    const std::string text = "欢迎来到游戏大厅祝你好运";
    EXPECT_EQ(Label(text, {.size = 20}).size(), (Size{240, 25}));
    EXPECT_EQ(Label(text, {.size = 20, .width = 100}).size(), (Size{100, 75}));
    EXPECT_EQ(Label(text, {.size = 20, .fitWidth = 120}).width(), 120);
    // These bytes are not valid UTF-8; the label must still show something for them.
    EXPECT_GT(Label("\xff\xfe", {}).width(), 0);
}

TEST_F(DrawingTest, TextIsSharpAtTheWindowsScale) {
    auto* label = scene().add<Label>({.at = {300.4, 200.3}}, "金币 1280", TextStyle{.size = 60});
    const double atDesignSize = blurredShare(capture());

    // Half the design size on the same window doubles the scale, so size 30 covers as many pixels
    // as 60 did. Glyphs drawn at 30 and then stretched would have a wider blurred rim and exceed
    // the 1.2.
    director().setDesignSize({640, 360}, ResolutionPolicy::ExactFit);
    label->setStyle({.size = 30});
    EXPECT_LT(blurredShare(capture()), atDesignSize * 1.2);
}

TEST_F(DrawingTest, TheGamesOwnTextsComeFromItsSmallFontsAndAnyOtherFromTheWholeOne) {
    // Looks in the list of files mapped into this process, which exists on Linux only.
    const auto isMapped = [](std::string_view file) {
        std::ostringstream maps;
        maps << std::ifstream("/proc/self/maps").rdbuf();
        return maps.str().find(file) != std::string::npos;
    };
    // Counts channels, not pixels, so one white pixel counts several times. The margin of 100
    // below is in channels too.
    const auto litPixels = [](const Image& image) {
        return std::ranges::count_if(image.pixels, [](std::uint8_t channel) { return channel > 128; });
    };
    // A font once opened stays mapped for the life of the process, which other tests may have drawn in: this one
    // looks at a process of its own, which runs the test again up to here.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto check = [&] {
        scene().add<Label>({.at = {300, 200}}, "快速开始 300.00万", TextStyle{.size = 30});
        scene().add<Label>({.at = {300, 100}}, "确定要退出游戏吗？", TextStyle{.size = 30, .bold = true});
        const auto gameTexts = litPixels(capture());
        const bool small = isMapped("fonts/hall-sans-regular.otf") && isMapped("fonts/hall-sans-bold.otf");
        // Must be read before the rare character is added, since a font that has been opened stays
        // mapped.
        const bool wholeBefore = isMapped("NotoSansCJK");

        // No text of the game has this character, as a player's name or chat line may.
        scene().add<Label>({.at = {300, 300}}, "龘", TextStyle{.size = 30});
        const bool drawn = litPixels(capture()) > gameTexts + 100;
        const bool wholeAfter = isMapped("NotoSansCJK-Regular");
        std::fprintf(stderr, "small fonts %d, whole font before %d, drawn %d, whole font after %d\n", small,
                     wholeBefore, drawn, wholeAfter);
        // _Exit runs no destructors, so the scratch folder of this process is removed by hand.
        std::filesystem::remove_all(scratch());
        std::_Exit(small && !wholeBefore && drawn && wholeAfter ? 0 : 1);
    };
    EXPECT_EXIT(check(), testing::ExitedWithCode(0), "small fonts 1, whole font before 0, drawn 1, whole font after 1");
}

TEST_F(DrawingTest, UnreadablePicturesGiveAnEmptySprite) {
    const std::string good = *files::read(save("good.png", filled(64, kRed)));
    std::string huge = good;
    // In a PNG the width is stored in bytes 16 to 19, highest first. This turns 64 into 0x7F0040,
    // over eight million pixels.
    huge[17] = 0x7F;
    for (const std::string& bytes : {std::string{}, std::string{"<html>"}, good.substr(0, good.size() / 2), huge}) {
        ASSERT_TRUE(files::writeAtomically(scratch() / "bad.bin", bytes));
        EXPECT_FALSE(scene().add<Sprite>({}, (scratch() / "bad.bin").string())->hasPicture());
    }
    EXPECT_FALSE(Sprite("no-such.png").hasPicture());
    // Only the name that was not found is listed; the four files that exist but cannot be read are
    // not.
    EXPECT_THAT(takeMissing(), testing::ElementsAre("missing picture: no-such.png"));

    // A JPEG under a neutral name: the format has to be told from the content.
    ASSERT_TRUE(capture().saveJpeg(scratch() / "screen.bin"));
    EXPECT_EQ(Sprite((scratch() / "screen.bin").string()).size(), screenSize());
}

TEST_F(DrawingTest, ASheetIsDecodedWhenDrawnAndAStillFrameOnlyOnce) {
    // Set before the sheet is added, so that "sheet" and its picture are looked up in the scratch
    // folder.
    files::setResourceRoot(scratch());
    save("sheet.png", filled(64, kRed));
    ASSERT_TRUE(files::writeAtomically(scratch() / "sheet.plist",
                                       "<plist><dict><key>a.png</key><string>2 2 30 20</string></dict></plist>"));
    pictures::addSheet("sheet");
    auto* sprite = scene().add<Sprite>({.at = {50, 50}}, "a.png");
    auto* label = scene().add<Label>({.at = {200, 50}}, "同");
    // The size comes from the plist entry, 30 by 20 at (2, 2), so it is known before a pixel is
    // decoded.
    EXPECT_EQ(sprite->size(), (Size{30, 20}));
    EXPECT_FALSE(sprite->picture().texture->isLoaded());

    EXPECT_TRUE(window().present());
    EXPECT_TRUE(sprite->picture().texture->isLoaded());
    // Setting the text it already has must not count as a change, or a still screen would be drawn
    // again.
    label->setText("同");
    EXPECT_FALSE(window().present());
    label->setText("异");
    EXPECT_TRUE(window().present());
}

/// Over the budget of 32 MB, a texture that has not been drawn for seconds gives up its pixels, however few frames
/// were drawn since: a still screen, or a screenshot now and then, draws seldom.
TEST_F(DrawingTest, TexturesOverBudgetThatWereDrawnSecondsAgoAreUnloaded) {
    const auto big = [] {
        constexpr int kSide = 2048;  // 16 MB of pixels.
        return Picture{std::make_shared<Texture>(Size{kSide, kSide}, [] { return filled(kSide, kRed); }),
                       {0, 0, kSide, kSide}};
    };
    const Picture first = big();
    const Picture second = big();
    const Picture third = big();
    // Each call leaves only this picture on the stage, so the textures shown before are no longer
    // in use and just grow older.
    const auto show = [&](const Picture& picture) {
        scene().removeChildren();
        scene().add<Sprite>({.at = {100, 100}}, picture);
        capture();
    };

    show(first);
    show(second);
    advance(1);
    // The third texture brings the total to 48 MB, over the budget, but the first two were drawn a
    // second ago and are kept.
    show(third);
    EXPECT_TRUE(first.texture->isLoaded()) << "drawn a second ago, so still in use";

    advance(2);
    // Drawing the first again makes it the freshest. The second is now three seconds old and the
    // third two, and dropping the second alone brings the total back to 32 MB.
    show(first);
    EXPECT_TRUE(first.texture->isLoaded());
    EXPECT_FALSE(second.texture->isLoaded()) << "the stalest";
    EXPECT_TRUE(third.texture->isLoaded()) << "within the budget again";
}

}  // namespace
}  // namespace engine
