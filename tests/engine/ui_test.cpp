/*
 * Builds widgets from small layout files and checks where they lie, what they draw and how they
 * answer touches, typing and time. The fixture paints its pictures and writes its layouts into a
 * scratch folder that serves as the resource root, so each test carries its own data. Taps, drags
 * and pixel checks use stage coordinates with the origin at the bottom left and the centre at 640,
 * 360; many expected numbers follow from that centre, as elements sit in the middle of their
 * parent unless told otherwise.
 */
#include "engine/ui/ui.h"

#include "engine/effects/clip_player.h"
#include "engine/effects/particles.h"
#include "support/driver.h"

namespace engine::ui {
namespace {

using namespace testing;

class Ui : public Driver {
protected:
    Ui() {
        // Has to come before anything is loaded, as layouts name their files relative to this
        // folder.
        files::setResourceRoot(scratch());
        paint("red.png", 40, 20, {255, 0, 0});
        paint("green.png", 60, 30, {0, 255, 0});
        paint("track.png", 200, 10, kWhite);
        // The button's size of 0 by 0 means that of its parent, so a tap anywhere on a row reaches
        // "buy".
        write("row.json", R"({"size": [100, 50], "kids": [{"button": "buy", "size": [0, 0], "text": "买"}]})");
    }

    void paint(const char* name, int width, int height, Color color) {
        Image image{width, height};
        for (int i = 0; i < width * height; ++i)
            image.pixels.insert(image.pixels.end(), {color.r, color.g, color.b, 255});
        ASSERT_TRUE(image.savePng(scratch() / name));
    }

    // ASSERT_TRUE needs a function without a result, and on failure it leaves this helper, not the
    // test.
    void write(const char* name, std::string_view text) { ASSERT_TRUE(files::writeAtomically(scratch() / name, text)); }

    // Overwrites the same layout file each time. The scene owns the widget, so the reference is
    // good until the widget is removed.
    Widget& show(std::string_view layout) {
        write("layout.json", layout);
        return *scene().addChild(loadTouchGroup("layout.json", -10));
    }

    /// A list of twenty rows of 50 points in a window from (590, 260) to (690, 460).
    ScrollView& showList() {
        ScrollView& list = *show(R"({"kids": [{"scroll": "list", "size": [100, 200]}]})").scrollView("list");
        // Each row notes its own index when tapped. Twenty rows of 50 make 1000 points in a window
        // of 200, so the offset runs from 0 to 800.
        list.fill("row.json", 20, [this](Widget& row, int i) { row.onTap("buy", [this, i] { taps_.push_back(i); }); });
        return list;
    }

    std::vector<int> taps_;
};

TEST_F(Ui, ElementsArePlacedStyledAndRepeated) {
    Widget& layout = show(R"({
        // A comment.
        "styles": {"titled": {"size": [400, 200], "kids": [{"label": "title", "text": "$title", "from": "top"}]}},
        "kids": [{"panel": "box", "style": "titled", "$title": "商城", "at": [100, 0], "kids": [
            {"image": "corner", "pic": "red.png", "from": "topRight", "at": [-10, -10]},
            {"panel": "well", "size": [-40, 0]},
            {"image": "cell%d", "pic": "red.png", "from": "bottomLeft", "repeat": 4, "first": 1, "columns": 3, "step": [50, 30]},
            {"button": "tab%d", "size": [80, 40], "step": [90, 0], "each": [{"text": "甲"}, {"text": "乙%d"}]},
        ]}]})");

    // 400 by 200 around the centre, moved right by 100: the left edge is 640 + 100 - 200 = 540,
    // the bottom 360 - 100 = 260.
    EXPECT_EQ(layout.node("box")->screenBounds(), (Rect{540, 260, 400, 200}));
    EXPECT_EQ(layout.node("corner")->bounds(), (Rect{350, 170, 40, 20}));
    // A negative size is taken off the parent's and a zero keeps it: 400 - 40 = 360 wide and 200
    // high, centred at x = 20.
    EXPECT_EQ(layout.node("well")->bounds(), (Rect{20, 0, 360, 200}));
    // Cells count from 1, three to a line, so the third stands at 2 * 50 = 100 and the fourth
    // starts the next line, 30 up.
    EXPECT_EQ(layout.node({"cell{}", 3})->position(), (Vec2{100, 0}));
    EXPECT_EQ(layout.node({"cell{}", 4})->position(), (Vec2{0, 30}));
    // The entries of "each" count from 0, so tab1 is the second, one step of 90 right of the
    // middle at 200. The same number fills the %d in its text.
    EXPECT_EQ(layout.node("tab1")->position(), (Vec2{290, 100}));
    EXPECT_THAT(texts(), ElementsAre("商城", "甲", "乙1"));
}

TEST_F(Ui, MistakesAreReportedAndHarmless) {
    Widget& layout = show(R"({"kids": [{"label": "name", "colour": "#ffffff", "style": "absent"}]})");
    // Lookups by a wrong name or a wrong class are used here without a check, so they must return
    // something that takes the calls and never shows up on stage.
    layout.label("nmae")->setText("unseen");
    layout.button("name")->setText("unseen");
    layout.scrollView("list")->fill("absent.json", 1, [](Widget&, int) {});
    write("bad.json", R"({"kids": [{"image": "a", "at": "left"}]})");
    load("bad.json");

    EXPECT_EQ(findText("unseen"), nullptr);
    // One each for the unknown key, the absent style, the three failed lookups, the absent row
    // file and the position of the wrong type.
    EXPECT_THAT(takeMissing(), SizeIs(7));
}

TEST_F(Ui, PicturesAndPlatesFillTheirWidgets) {
    Widget& layout = show(R"({"kids": [
        {"image": "natural", "pic": "red.png"},
        {"image": "sliced", "pic": "red.png", "size": [200, 100], "slice": 6, "at": [-400, 0]},
        {"image": "fitted", "pic": "red.png", "size": [100, 100], "fit": true, "at": [400, 0]},
        {"panel": "", "size": [200, 100], "fill": "#0000ff", "rim": "#ffffff", "radius": 30, "at": [0, 200]}]})");
    // Without a size in the layout the widget takes that of its picture and changes with it, to 60
    // by 30; the sliced one keeps its 200 by 100.
    layout.image("natural")->setPicture("green.png");
    layout.image("sliced")->setPicture("green.png");

    EXPECT_EQ(layout.node("natural")->size(), (Size{60, 30}));
    // Five points in from the top right corner at 340, 410, inside the slice of 6, so the new
    // picture has to fill the corners too.
    EXPECT_EQ(pixel({335, 405}), (Color{0, 255, 0}));
    // The 40 by 20 picture grows to 100 by 50 in its square and keeps its shape. It ends at y =
    // 385, so 380 is red and 390 is bare.
    EXPECT_EQ(pixel({1085, 380}), (Color{255, 0, 0}));
    EXPECT_EQ(pixel({1085, 390}), kBlack);
    EXPECT_EQ(pixel({730, 560}), (Color{0, 0, 255}));
    // Two points in from the corner at 740, 610. The rounding centre is at 710, 580, almost 40
    // away and beyond the radius of 30, so nothing is painted here.
    EXPECT_EQ(pixel({738, 608}), kBlack);
}

TEST_F(Ui, ATouchGoesToTheFrontmostTouchableWidget) {
    Widget& layout = show(R"({"kids": [
        {"button": "back", "size": [200, 200]},
        {"panel": "page", "kids": [{"button": "front", "pic": ["red.png", "", "green.png"]}]},
        {"image": "ornament", "pic": "red.png"},
        {"check": "box", "pic": ["red.png", "green.png"], "at": [300, 0]}]})");
    layout.onTap("back", [&] { taps_.push_back(0); });
    layout.onTap("front", [&] { taps_.push_back(1); });
    Button& front = *layout.button("front");

    // Shows the third picture but still lets the button be tapped: the first entry in taps_ comes
    // from it.
    front.setBright(false);
    tap(screenCenter());
    EXPECT_EQ(front.pictureName(), "green.png");
    // Pressed on the button but released far away, so it counts as no tap. The ornament on top
    // takes no touches and must not block the press.
    drag(screenCenter(), {0, 0});
    // Hiding the page hides the button in it from touches, so the tap falls through to the one
    // behind; making the button untouchable does the same below.
    layout.node("page")->setVisible(false);
    tap(screenCenter());
    layout.node("page")->setVisible(true);
    front.setTouchable(false);
    tap(screenCenter());
    EXPECT_THAT(taps_, ElementsAre(1, 0, 0));

    bool selected = false;
    // Read inside the handler, so the box must have changed its state before it calls.
    layout.onTap("box", [&] { selected = layout.checkBox("box")->isSelected(); });
    tap("box");
    EXPECT_TRUE(selected);

    // Removes the layout while the finger is still down; the release that follows must not become
    // a tap.
    layout.onPress("back", [&] { layout.remove(); });
    tap(screenCenter());
    EXPECT_THAT(taps_, SizeIs(3));
}

TEST_F(Ui, ADragOnARowScrollsGlidesAndIsNoTap) {
    ScrollView& list = showList();
    tap(Vec2{640, 435});
    // Row 4 would lie from 210 to 260, but the window ends at 260, so a touch on its clipped part
    // must not reach it.
    tap(Vec2{640, 235});
    EXPECT_THAT(taps_, ElementsAre(0));

    // The finger moves 100, and the list glides on after the release, so the offset ends well
    // above 100 but short of running on freely.
    drag({640, 280}, {640, 380});
    advance(3);
    EXPECT_THAT(list.offset().y, AllOf(Gt(150), Lt(220)));
    EXPECT_THAT(taps_, SizeIs(1));

    list.jumpToBottom();
    // Pulls past the end. The list must settle at exactly 1000 - 200 = 800, with the last row, 19,
    // at the bottom of the window.
    drag({640, 280}, {640, 450}, 3);
    advance(3);
    EXPECT_EQ(list.offset(), (Vec2{0, 800}));
    tap(Vec2{640, 280});
    EXPECT_EQ(taps_.back(), 19);
}

TEST_F(Ui, TheTopIsReportedOnceForEachPull) {
    ScrollView& list = showList();
    int reports = 0;
    list.onReachedTop([&] { ++reports; });
    for (int pull = 1; pull <= 2; ++pull) {
        // Pulls down while the list is already at its top. It is reported once although the drag
        // takes several moves, then the list returns to 0 and is ready to report again.
        drag({640, 440}, {640, 280});
        advance(2);
        EXPECT_EQ(reports, pull);
        EXPECT_EQ(list.offset(), Vec2{});
    }
}

TEST_F(Ui, RowsAreLaidOutAsAGridOrAStrip) {
    Widget& layout = show(
        R"({"kids": [{"scroll": "grid", "size": [250, 100]}, {"scroll": "strip", "size": [250, 100], "axis": "x"}]})");
    for (const char* name : {"grid", "strip"}) {
        layout.scrollView(name)->fill("row.json", 5, [](Widget&, int) {}, {.columns = 2, .gap = {10, 4}, .margin = 6});
    }
    const Widget& grid = *layout.scrollView("grid")->content();
    const Widget& strip = *layout.scrollView("strip")->content();
    // Five cells in two columns make three lines: 6 + 3 * 50 + 2 * 4 + 6 = 170 high. The columns
    // take 210 of the 250 points, so they start at 20; cell 3 is second in the second line, at 20
    // + 110 = 130 and 170 - 6 - 50 - 4 - 50 = 60.
    EXPECT_EQ(grid.size(), (Size{250, 170}));
    EXPECT_EQ(grid.children()[3]->position(), (Vec2{130, 60}));
    // Along x the cells form one row whatever the columns say: 6 + 5 * 100 + 4 * 10 + 6 = 552.
    // Cell 1 starts at 6 + 110 = 116 and is centred in the height at 25.
    EXPECT_EQ(strip.size(), (Size{552, 100}));
    EXPECT_EQ(strip.children()[1]->position(), (Vec2{116, 25}));
}

TEST_F(Ui, AFieldTakesTypingCompositionAndPasteUntilItLosesTheKeyboard) {
    auto* box = scene().add<EditBox>({.at = screenCenter()}, Size{300, 48}, "red.png", -1);
    box->setPlaceholder("请输入");
    box->setMaxLength(4);
    int returns = 0;
    box->onReturn([&] { ++returns; });

    tap("请输入");
    // Text being composed is shown but is not yet part of the field's text; the character typed
    // next takes its place.
    input().composeText("ni");
    EXPECT_THAT(texts(), ElementsAre("ni"));
    EXPECT_EQ(box->text(), "");
    type("你");
    // A paste loses its line breaks and is cut at four characters. The emoji counts as one, and
    // one backspace below removes it whole.
    type("a\r\n😀bcd");
    EXPECT_EQ(box->text(), "你a😀b");
    input().pressBackspace();
    input().pressBackspace();
    box->setMasked(true);
    EXPECT_THAT(texts(), ElementsAre("●●"));

    // A line break alone is the return key: it is reported and gives up the keyboard, so the "x"
    // goes nowhere. A tap outside gives it up too, without a report, so the "y" is lost as well.
    type("\n");
    type("x");
    tap(box);
    tap(Vec2{10, 10});
    type("y");
    EXPECT_EQ(box->text(), "你a");
    EXPECT_EQ(returns, 1);

    tap(box);
    // Removed while it has the keyboard; the focus must be cleared and not left on a node that is
    // gone.
    box->remove();
    type("z");
    EXPECT_EQ(input().textFocus(), nullptr);
}

TEST_F(Ui, ASliderFollowsTheFingerWithinItsAllowedRange) {
    auto* slider = scene().add<Slider>({.at = screenCenter()}, "track.png", "track.png", "red.png");
    slider->listenForTouches(kMenuPriority);
    slider->setRange(100, 300);
    slider->setAllowedRange(110, 290);
    double reported = 0;
    slider->onChange([&](double value) { reported = value; });

    // The track runs from 540 to 740, so 590 is a quarter of the way: 100 + 0.25 * 200 = 150.
    tap(Vec2{590, 360});
    EXPECT_DOUBLE_EQ(reported, 150);
    // Ends far right of the track and well below it. The slider keeps following and stops at the
    // allowed 290, not at the range's 300.
    drag(screenCenter(), {1200, 100});
    EXPECT_EQ(reported, 290);
    // A range whose end lies below its start leaves just the start, and the change is reported
    // although no finger moved.
    slider->setRange(5, 0);
    EXPECT_EQ(reported, 5);
}

TEST_F(Ui, ABurstOfParticlesDiesOutAndAClipFollowsItsKeys) {
    write("burst.plist", R"(<plist><dict><key>picture</key><string>red.png</string>
        <key>burst</key><real>12</real><key>duration</key><real>0.1</real></dict></plist>)");
    write(
        "clip.json",
        R"({"animations": [{}, {"parts": [{"pic": "green.png", "keys": [{}, {"t": 1, "at": [300, 0]}, {"t": 2, "opacity": 0}]}]}]})");
    auto* burst = scene().add<ParticleSystem>({.at = screenCenter()}, "burst.plist");
    scene().add<ClipPlayer>({}, "clip.json")->play(1);

    // The burst is over after 0.1 seconds with all 12 particles still alive. The clip is 0.3 of
    // the way to 300, so at 90; the tolerance allows for one frame of 10.
    advance(0.3);
    EXPECT_EQ(burst->particleCount(), 12u);
    EXPECT_GT(pixel(screenCenter()).r, 200);
    EXPECT_NEAR(findPicture("green.png")->position().x, 90, 11);
    // Past the last key, the clip holds its final pose. That key gives no place, so the picture
    // stays at 300 from the key before while its opacity is 0.
    advance(2);
    EXPECT_EQ(burst->particleCount(), 0u);
    EXPECT_EQ(findPicture("green.png")->position(), (Vec2{300, 0}));
    EXPECT_EQ(findPicture("green.png")->opacity(), 0);
}

}  // namespace
}  // namespace engine::ui
