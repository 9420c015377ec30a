/*
 * Drives the shared widgets with simulated touches and checks what they report, play and show.
 * Button, tab and switch tests gather reports in heard_, while the list tests write the listener's
 * calls into one string, so order counts as well as number. Time advances only through explicit
 * steps, which makes holds, glides and recordings repeatable. Tests that loop over cases clear the
 * scene or the field first, so that one case does not leak into the next.
 */
#include "engine/services/audio.h"
#include "kit_fixture.h"
#include "widgets/gray_sprite.h"
#include "widgets/my_list_view.h"
#include "widgets/my_switch.h"
#include "widgets/my_voice_button.h"
#include "widgets/tab.h"
#include "widgets/tr_text_field.h"

namespace game {
namespace {

using namespace testing;

using Controls = KitTest;

TEST_F(Controls, ATapBeginsAndEndsOnTheButton) {
    MyButton* button = addProbe(scene(), screenCenter(), 7);
    drag(screenCenter(), {0, 0});
    EXPECT_THAT(heard_, IsEmpty());

    input().touchDown(screenCenter());
    EXPECT_NE(findPicture("game_queding_b.png"), nullptr);
    // Sliding off puts the normal face back but does not give up the touch: returning and
    // releasing inside still counts as a tap.
    input().touchMove({0, 0});
    EXPECT_NE(findPicture("game_queding_a.png"), nullptr);
    input().touchMove(screenCenter());
    input().touchUp(screenCenter());
    for (const ButtonSound kind : {ButtonSound::Close, ButtonSound::None}) {
        button->soundType = kind;
        tap(button);
    }
    EXPECT_THAT(heard_, ElementsAre(7, 7, 7));
    // Three taps were heard but two sounds played: the default click, the closing sound, and
    // nothing for None.
    EXPECT_THAT(takeSounds(), ElementsAre("Sound/click.mp3", "Sound/sound_guanbi.mp3"));
}

TEST_F(Controls, TheDepthAtCreationDecidesWhoIsTouched) {
    Level::setLevel(200);
    // The level is taken when the button is made, so resetting it afterwards does not lower this
    // one. It gets the first tap although its parent is invisible and the other button was added
    // later.
    MyButton* deep = addProbe(*scene().add<Node>({.visible = false}), screenCenter(), 200);
    Level::setLevel(0);
    addProbe(scene(), screenCenter(), 0);

    tap(screenCenter());
    deep->setEnabled(false);
    tap(screenCenter());
    deep->setVisible(false);
    tap(screenCenter());
    Loading::startLoading();
    Loading::startLoading();
    tap(screenCenter());
    Loading::stopLoading();
    tap(screenCenter());
    // Five taps bring three reports, the first from the deep button and the other two from the one
    // at level 0.
    EXPECT_THAT(heard_, ElementsAre(200, 0, 0));
}

TEST_F(Controls, TabsAndSwitchesReportOnlyRealChanges) {
    auto* tabs = scene().add<Tab>({.at = screenCenter()}, Size{400, 80});
    const Faces faces{"select.png", "select.png", "selected.png"};
    const MyButton* first = tabs->addItem(faces, {100, 40}, 0);
    const MyButton* second = tabs->addItem(faces, {300, 40}, 1);
    tabs->setSelector(hear());
    // Choosing a tab from code is not reported; otherwise a 0 would lead the list below. Of the
    // four taps, only those that change the tab count.
    tabs->setCur(0);
    for (const MyButton* tab : {first, second, second, first}) tap(tab);
    EXPECT_THAT(std::exchange(heard_, {}), ElementsAre(1, 0));

    auto* toggle = scene().add<MySwitch>({.at = {200, 100}}, Size{120, 42});
    toggle->setItem("safebox_kuang.png", "selected.png", "select.png", true);
    toggle->setSelector(hear());
    tap(toggle);
    // Comes with no wait after the first tap and is not reported, so the switch ends up off rather
    // than back on.
    tap(toggle);
    advance(0.5);
    EXPECT_THAT(heard_, ElementsAre(MySwitch::kNowOff));
    EXPECT_EQ(toggle->children().back()->position(), (Vec2{99, 21}));
}

TEST_F(Controls, AFieldCountsAChineseCharacterDouble) {
    TRTextField* field = addFramedField(scene(), {.at = screenCenter()}, "safebox_kuang.png", "昵称", 0);
    tap(field);
    // The limit counts Chinese characters, and a plain letter takes half a place: 4 holds eight
    // letters, or two letters and three characters. At 5.5 the sixth character does not fit, and
    // the letter after it is dropped too, although half a place is free. An accented letter and an
    // emoji take a whole place each.
    for (const auto& [limit, typed, kept] :
         std::vector<std::tuple<float, std::string, std::string>>{{4, "abcdefghij", "abcdefgh"},
                                                                  {4, "ab一二三四", "ab一二三"},
                                                                  {5.5, "一二三四五六a", "一二三四五"},
                                                                  {2, "é😀a", "é😀"}}) {
        field->setText("");
        field->lengthLimit = limit;
        type(typed);
        EXPECT_EQ(field->text(), kept);
    }
}

TEST_F(Controls, AGreySpriteIgnoresItsTint) {
    const std::string red = scratch() / "red.png";
    ASSERT_TRUE((Image{1, 1, {255, 0, 0, 255}}.savePng(red)));
    scene().addChild(GraySprite::create(red), {.at = screenCenter(), .scale = 50})->setColor({0, 0, 90});
    // Red weighs 0.299 in the grey, and 0.299 * 255 is about 76. The blue tint would have shown as
    // unequal channels. The scale of 50 spreads the single pixel over the point that is read.
    EXPECT_EQ(pixel(screenCenter()), (Color{76, 76, 76}));
    EXPECT_EQ(GraySprite::create((scratch() / "absent.png").string()), nullptr);
}

TEST_F(Controls, ARecordingAlwaysEndsAndGivesTheSoundBack) {
    struct Case {
        double seconds;
        float slide;
        std::function<void(MyVoiceButton&)> meanwhile;
        const char* ending;
        const char* toast;
    };
    // A release after 0.4 seconds is too short, and 0.5 is enough. Sliding away cancels with a
    // toast, while disabling, hiding or removing the button cancels without one.
    const std::vector<Case> cases{
        {0.4, 0, {}, "cancleVoiceRecognition", "录音时间太短"},
        {0.5, 0, {}, "stopVoiceRecognition", ""},
        {1, 141, {}, "cancleVoiceRecognition", "已取消录音"},
        {1, 0, [](MyVoiceButton& button) { button.setEnabled(false); }, "cancleVoiceRecognition", ""},
        {1, 0, [](MyVoiceButton& button) { button.setVisible(false); }, "cancleVoiceRecognition", ""},
        {1, 0, [](MyVoiceButton& button) { button.remove(); }, "cancleVoiceRecognition", ""}};
    model().musicOn = 1;
    audio().playMusic("Sound/click.mp3");

    for (const Case& each : cases) {
        scene().removeChildren();
        auto* button = scene().add<MyVoiceButton>({.at = screenCenter()}, Size{180, 70});
        button->setSprite({"game_queding_a.png"});
        input().touchDown(screenCenter());
        advance(each.seconds);
        EXPECT_TRUE(model().recording == 1 && audio().isMusicPaused());

        host_.toasts.clear();
        // The button may be gone after this, so the rest of the pass works through the input and
        // the host alone.
        if (each.meanwhile) each.meanwhile(*button);
        input().touchUp(screenCenter() + Vec2{0, each.slide});
        // The release follows even where the recording was already cancelled, and it must not turn
        // that ending into a stop.
        EXPECT_EQ(host_.calls.back(), each.ending);
        EXPECT_EQ(host_.lastToast(), each.toast);
        EXPECT_FALSE(model().recording == 1 || audio().isMusicPaused());
    }
}

/// Rows of 100 points in a window from (0, 0) to (300, 400).
class List : public KitTest, public MyListViewListenner {
protected:
    MyListView& addList(int rows) {
        auto* list = scene().add<MyListView>({}, ListShape{.view = {300, 400}, .cell = {300, 100}, .rows = rows});
        list->listener = this;
        return *list;
    }

    void ItemDown(int tag) override { events_ += fmt::format("down{} ", tag); }
    void ItemUp(int tag) override { events_ += fmt::format("up{} ", tag); }
    void ItemClick(int tag) override { events_ += fmt::format("click{} ", tag); }

    std::string events_;
};

TEST_F(List, TapsHoldsAndDragsAreToldApart) {
    addList(20);
    tap(Vec2{50, 350});
    hold({50, 250}, 0.3);
    drag({50, 150}, {200, 150}, 2);
    drag({50, 50}, {50, 250}, 2);
    advance(1);
    // A quick tap gives no down, a hold does, and both end in a click. Either drag, sideways or
    // along the list, reports up without a click.
    EXPECT_EQ(events_, "up0 click0 down1 up1 click1 up2 up3 ");
}

TEST_F(List, ItGlidesOnAtTheSpeedOfTheDrag) {
    MyListView& list = addList(20);
    input().touchDown({50, 20});
    input().touchMove({50, 40});
    for (const int y : {80, 120}) {
        input().touchMove({50, y});
        step();
    }
    input().touchUp({50, 120});
    // Twenty rows start at 400 - 2000 = -1600. The finger rose 100 points, but the first 20 only
    // began the drag, so the list moved 80.
    EXPECT_EQ(list.getCurPositionY(), -1520);
    step(2);
    // The last move covered 40 points in a frame, and each glide step is nine tenths of the one
    // before: 36, then 32.4.
    EXPECT_NEAR(list.getCurPositionY(), -1520 + 36 + 32.4, 0.01);
    advance(3);
    // Endless steps would add up to 360. The glide ends with the first step shorter than a point,
    // which leaves 351.9.
    EXPECT_NEAR(list.getCurPositionY(), -1520 + 351.9, 0.1);
}

TEST_F(List, ShortContentStaysPutButGlowsWhenPulled) {
    // Two rows leave half the window empty and four fill it exactly; neither leaves room to
    // scroll.
    for (const int rows : {2, 4}) {
        scene().removeChildren();
        MyListView& list = addList(rows);
        list.setScollBar("select.png");
        const Node* topGlow = list.child(10)->child(10);
        input().touchDown({50, 390});
        input().touchMove({50, 370});
        input().touchMove({50, 340});
        EXPECT_EQ(topGlow->opacity(), 120);
        input().touchUp({50, 340});
        advance(3);
        EXPECT_EQ(topGlow->opacity(), 0);
        // The content hangs from the top of the window: two rows rest at 200, four at 0.
        EXPECT_EQ(list.getCurPositionY(), 400 - rows * 100);
        EXPECT_EQ(findPicture("select.png")->position().y, 0);
    }
}

TEST_F(List, CellsOfVaryingHeightAreLaidEndToEnd) {
    auto* list = scene().add<MyListView>({}, ListShape{.view = {300, 400}, .cell = {300, 0}});
    list->listener = this;
    // The cell height of 0 above leaves each item its own. Its height doubles as its tag, so the
    // events name the cell that was hit.
    for (const int height : {100, 250, 300}) list->addItem(MyListView::createItem({300, height}))->setTag(height);
    list->reflash(false);
    // 1 is the top of the list and 0 the bottom. There the window shows the last 400 of 650
    // points, so a tap 10 below its upper edge falls 260 down the content, inside the second cell,
    // which spans 100 to 350.
    for (const float fraction : {1.f, 0.f}) {
        list->setScollPercent(fraction);
        tap(Vec2{50, 390});
    }
    EXPECT_EQ(events_, "up100 click100 up250 click250 ");
}

}  // namespace
}  // namespace game
