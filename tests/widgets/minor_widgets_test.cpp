/*
 * Drives one small widget at a time with simulated touches, typing and stepped frames, then checks
 * what it reports, shows and sounds. Each test builds its widget in the fixture's empty scene and
 * gathers answers in heard_ or in a local vector filled by a callback. Several tests run a table
 * of cases that sets a limit, such as 20 points of finger travel, beside a value just past it.
 * Those loops clear the gathered answers or remove the widget between cases, so that one case
 * cannot colour the next.
 */
#include "widgets/minor_widgets.h"
#include "kit_fixture.h"
#include "widgets/tr_text_field.h"

namespace game {
namespace {

using namespace testing;

using MinorWidgets = KitTest;

TEST_F(MinorWidgets, ARadioButtonTogglesAndKeepsItsTickedLook) {
    auto* box = scene().add<RadioButton>({.at = screenCenter()}, Faces{"select.png", {}, "selected.png"});
    std::vector<bool> told;
    box->setSelector([&](bool ticked) { told.push_back(ticked); });

    tap(box);
    EXPECT_TRUE(box->getStatus());
    EXPECT_NE(findPicture("selected.png"), nullptr);
    // A press dragged off does not toggle, nor lose the ticked look.
    drag(screenCenter(), {0, 0});
    EXPECT_NE(findPicture("selected.png"), nullptr);
    tap(box);
    EXPECT_FALSE(box->getStatus());
    EXPECT_NE(findPicture("select.png"), nullptr);
    // Three gestures but two reports and two clicks: the drag in the middle must neither call the
    // selector nor make a sound.
    EXPECT_THAT(told, ElementsAre(true, false));
    EXPECT_THAT(takeSounds(), ElementsAre("Sound/click.mp3", "Sound/click.mp3"));
}

// The step is a fifteenth of the distance, cut to a whole number but at least 1, and the last step
// is shortened to land. From 100 to 0 it is -100 / 15 = -6, so 16 steps reach 4 and the 17th lands
// on 0. From 0 to 7 the quotient is 0, so it counts by ones in 7 steps. From 5 to 1000008 it is
// 66666, and the 16th step covers the last 13.
TEST_F(MinorWidgets, ADynamicLabelCountsInFifteenthsAndLandsOnTheValue) {
    struct Case {
        std::int64_t from;
        std::int64_t to;
        std::vector<std::int64_t> firstShown;
        int steps;
    };
    const std::vector<Case> cases{
        {0, 150, {10, 20, 30}, 15},        {0, 7, {1, 2, 3}, 7},   {100, 0, {94, 88, 82}, 17},
        {5, 1000008, {66671, 133337}, 16}, {0, -30, {-2, -4}, 15},
    };
    for (const Case& each : cases) {
        auto* label = scene().add<EXDynamicLabel>({}, each.from);
        label->countTo(each.to);
        std::vector<std::int64_t> shown;
        int frames = 0;
        // The cap of 90 frames, 3 seconds, ends the loop if a label never lands; the longest case
        // needs about 17 * 0.07 = 1.19 s.
        for (; frames < 90 && label->number() != each.to; ++frames) {
            step();
            // Only changes are noted, since the label keeps one number for about two frames. The
            // first is compared with the start value, which is therefore not counted as a step.
            if (label->number() != (shown.empty() ? each.from : shown.back())) shown.push_back(label->number());
        }
        SCOPED_TRACE(fmt::format("{} to {}", each.from, each.to));
        EXPECT_THAT(shown, SizeIs(each.steps));
        EXPECT_THAT(std::vector(shown.begin(), shown.begin() + std::ssize(each.firstShown)),
                    ElementsAreArray(each.firstShown));
        EXPECT_EQ(label->text(), std::to_string(each.to));
        // A step every 0.07 s, to within a frame.
        EXPECT_NEAR(frames / 30.0, each.steps * 0.07, 1 / 30.0);
        // Half a second more shows that the count has ended and does not run past its target.
        advance(0.5);
        EXPECT_EQ(label->number(), each.to);
        label->remove();
    }

    // Setting a number in mid-count must cancel the count. It goes by 20 and would reach 300 after
    // 15 * 0.07 = 1.05 s, so without the cancel the label would have left 42 by the end.
    auto* label = scene().add<EXDynamicLabel>({}, 0);
    label->countTo(300);
    advance(0.2);
    label->setNumber(42);
    advance(1);
    EXPECT_EQ(label->text(), "42");
}

TEST_F(MinorWidgets, ATableViewReportsOnlyATouchThatStayedWithin20Points) {
    auto* table = scene().add<MyTableView>({.at = screenCenter()}, Size{300, 400}, Size{300, 100});
    table->reloadData(10, [](Node& cell, int index) { cell.add<Label>({}, std::to_string(index)); });
    std::vector<int> touched;
    table->onCellTouched([&](int index) { touched.push_back(index); });
    // The second cell from the top.
    const Vec2 cell = screenCenter() + Vec2{0, 50};

    struct Case {
        std::vector<Vec2> moves;
        bool reported;
    };
    // The limit holds for each axis and includes 20: {15, -20} is 25 points away in a straight
    // line and still counts. The last case goes out to 25 and comes back, which shows that a touch
    // once out of range stays refused.
    const std::vector<Case> cases{
        {{}, true},         {{{0, 15}}, true},   {{{15, -20}}, true},        {{{0, 25}}, false},
        {{{25, 0}}, false}, {{{0, -21}}, false}, {{{0, 25}, {0, 0}}, false},
    };
    for (const Case& each : cases) {
        touched.clear();
        // The longer moves may scroll the table, so it goes back to the start; otherwise the same
        // point could lie over another row.
        table->jumpTo({});
        input().touchDown(cell);
        for (const Vec2 move : each.moves) {
            input().touchMove(cell + move);
            step();
        }
        input().touchUp(cell + (each.moves.empty() ? Vec2{} : each.moves.back()));
        step();
        EXPECT_EQ(touched, each.reported ? std::vector{1} : std::vector<int>{}) << each.moves.size();
    }
    EXPECT_EQ(table->cellAt(9)->child<Label>(kNoTag)->text(), "9");
}

TEST_F(MinorWidgets, ATRButtonIsDimmedWhilePressedAndTellsItsTagOnANearRelease) {
    auto* button = scene().add<TRButton>({.at = screenCenter(), .tag = 8}, "game_queding_a.png");
    button->setSelector(hear());
    ASSERT_GT(button->width(), 60);
    const Vec2 at = screenCenter() - Vec2{20, 0};

    for (const auto& [release, heard] : std::vector<std::pair<Vec2, bool>>{
             {{0, 0}, true}, {{20, 0}, true}, {{14, 14}, true}, {{25, 0}, false}, {{0, 200}, false}}) {
        heard_.clear();
        input().touchDown(at);
        // Checked before any step, so the dimming must happen in the touch-down itself.
        EXPECT_EQ(button->color(), (Color{100, 100, 100}));
        input().touchMove(at + release);
        step();
        input().touchUp(at + release);
        step();
        EXPECT_EQ(button->color(), kWhite);
        EXPECT_EQ(heard_, heard ? std::vector{8} : std::vector<int>{}) << release.x << "," << release.y;
    }
    EXPECT_THAT(takeSounds(), ElementsAre("Sound/click.mp3", "Sound/click.mp3", "Sound/click.mp3"));

    button->setVisible(false);
    tap(screenCenter());
    EXPECT_THAT(heard_, IsEmpty());
}

// Three things lie under or on the layer: a button and a field made at the earlier level, a button
// made at level 200, and a child of the layer. The first two must get nothing, while the last two
// still answer.
TEST_F(MinorWidgets, TheNoTouchLayerSwallowsWhatTheKitBeneathWouldTake) {
    addProbe(scene(), screenCenter(), 1);
    auto* field = addFramedField(scene(), {.at = {200, 100}}, "safebox_kuang.png", "", 10);
    {
        KeptLevel kept;
        Level::setLevel(200);
        addProbe(scene(), {100, 600}, 200);
    }
    auto* layer = scene().add<NoTouchLayer>({.z = 10});
    auto* own = layer->add<ui::Widget>({.at = {1000, 600}}, Size{100, 100});
    int ownTaps = 0;
    own->onTap([&] { ++ownTaps; });

    tap(screenCenter());
    tap(field);
    tap(Vec2{100, 600});
    tap(Vec2{1000, 600});
    EXPECT_THAT(heard_, ElementsAre(200));
    EXPECT_FALSE(field->isEditing());
    EXPECT_EQ(ownTaps, 1);

    // Once the layer is gone the first button answers again, so the layer blocks touches without
    // changing what lies beneath.
    layer->remove();
    tap(screenCenter());
    EXPECT_THAT(heard_, ElementsAre(200, 1));
}

TEST_F(MinorWidgets, AColourLabelIsAsWideAsItsPartsAndAsHighAsTheTallest) {
    const TextStyle style{.size = 20};
    auto* label = scene().add<MyColorLabel>(
        {.at = screenCenter()},
        std::vector<ColorText>{{"赢了 ", ink::kBrown}, {"12345", {255, 0, 0}}, {"金\n币", {0, 200, 0}}}, style);

    const Size first = measureText("赢了 ", style);
    const Size second = measureText("12345", style);
    const Size third = measureText("金\n币", style);
    // The two-line part must really be taller, or the height check below could not tell the
    // tallest part from the first.
    ASSERT_GT(third.height, first.height);
    EXPECT_EQ(label->size(), (Size{first.width + second.width + third.width, third.height}));

    const std::vector<Node*> parts = label->children();
    ASSERT_THAT(parts, SizeIs(3));
    EXPECT_EQ(parts[1]->bounds().origin().x, first.width);
    EXPECT_EQ(parts[2]->bounds().origin().x, first.width + second.width);
    EXPECT_EQ(parts[1]->color(), (Color{255, 0, 0}));
    for (const Node* part : parts) EXPECT_FLOAT_EQ(part->bounds().center().y, third.height / 2);

    // New parts replace the old ones, and the label shrinks to fit them.
    label->setParts({{"9", kWhite}});
    EXPECT_EQ(label->size(), measureText("9", style));
}

// The cursor is the scene's only ColorLayer, so finding one means the field is open, and finding
// none means its cursor is gone.
TEST_F(MinorWidgets, ACursorFieldOpensOnAStillTapAndItsCursorBlinksAtTheEnd) {
    const TextStyle style{.size = 24};
    auto* field = scene().add<CursorTextField>({.at = screenCenter()}, Size{300, 40}, style);
    addProbe(scene(), {200, 600}, 3);

    drag(screenCenter(), screenCenter() + Vec2{5, 0}, 2);
    EXPECT_FALSE(field->isEditing());
    tap(field);
    ASSERT_TRUE(field->isEditing());

    auto* cursor = find<ColorLayer>();
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(cursor->height(), 24);
    const float left = field->screenBounds().x;
    EXPECT_FLOAT_EQ(cursor->screenBounds().x, left);
    type("Game 牌");
    EXPECT_FLOAT_EQ(cursor->screenBounds().x, left + measureText("Game 牌", style).width);
    // One backspace takes the whole Chinese character, which is three bytes in UTF-8, and the
    // cursor still counts the trailing space.
    input().pressBackspace();
    EXPECT_EQ(field->text(), "Game ");
    EXPECT_FLOAT_EQ(cursor->screenBounds().x, left + measureText("Game ", style).width);

    // Out in 0.25 s and in again in the next 0.25 s, over and over.
    std::vector<int> opacities;
    for (int frame = 0; frame < 30; ++frame) {
        opacities.push_back(cursor->opacity());
        step();
    }
    // One blink lasts 0.5 s, or 15 frames, so the first brightest frame comes before index 15 and
    // top + 15 stays within the 30 noted. The dark point falls at 7.5 frames, between two samples;
    // an even fade gives about 17 on both sides, hence a bound of 40 and not zero.
    const auto top = std::ranges::max_element(opacities) - opacities.begin();
    ASSERT_LT(top, 15);
    EXPECT_EQ(opacities[top], 255);
    EXPECT_THAT((std::vector{opacities[top + 7], opacities[top + 8]}), Each(Lt(40)));
    EXPECT_EQ(opacities[top + 15], 255);

    // A drag elsewhere leaves the keyboard open; a still tap elsewhere closes it and still reaches the button.
    drag({200, 600}, {200, 640}, 2);
    EXPECT_TRUE(field->isEditing());
    tap(Vec2{200, 600});
    EXPECT_FALSE(field->isEditing());
    EXPECT_EQ(find<ColorLayer>(), nullptr);
    EXPECT_THAT(heard_, ElementsAre(3));
}

}  // namespace
}  // namespace game
