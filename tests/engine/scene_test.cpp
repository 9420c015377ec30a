/*
 * Drives a scene through simulated touches, back presses and frames, and checks the order in which
 * nodes hear of them. Probes append their names to one log owned by the fixture; a test acts, then
 * takes the log, which empties it for the next check. Timers, actions and transitions move on only
 * when a test advances time, so results are exact to the frame. Several tests remove nodes or stop
 * actions from inside a callback, where the engine is still walking its own lists.
 */
#include "engine/base/scheduler.h"
#include "support/driver.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Log = std::vector<std::string>;

/// Writes down what happens to it.
struct Probe : Node {
    // The member is a reference, so every probe of a test writes to the same log, and their
    // relative order can be read from it.
    Probe(Log& log, std::string name) : log(log) { setName(std::move(name)); }

    // The name is written before the callback runs, so a probe that removes itself there still
    // shows up. Returning true claims the touch: later listeners do not hear of it, and its end is
    // sent here.
    bool onTouchBegan(const Touch&) override {
        log.push_back(name());
        onTouch();
        return claims;
    }
    void onTouchEnded(const Touch&) override { log.push_back(name() + " up"); }
    void onBack() override { log.push_back(name()); }

    Log& log;
    bool claims = false;
    // Called on each touch even where no test has set it, so an empty Callback must be callable.
    Callback<> onTouch;
};

struct SceneTest : Driver {
    // The parent owns the probe and the caller gets a plain pointer, which must not be used once
    // the node has been removed; a Handle can tell.
    Probe* listener(Node& parent, const char* name, int priority) {
        auto* probe = parent.add<Probe>({}, log, name);
        probe->listenForTouches(priority);
        return probe;
    }
    Log take() { return std::exchange(log, {}); }

    Log log;
};

TEST_F(SceneTest, TouchesGoByPriorityThenNewestFirstUntilOneSwallows) {
    // The child starts listening before its parent and while both are off stage, yet it must hear
    // first, and both must come before "old", which was on stage earlier.
    auto parent = make<Probe>(log, "parent");
    listener(*parent, "child", 0);
    parent->listenForTouches(0);
    Probe* old = listener(scene(), "old", 0);
    // Far in front by z, yet "old" still hears after the newer listeners of its priority: z does
    // not decide between them.
    old->setZ(1'410'065'408);
    scene().addChild(std::move(parent));
    listener(scene(), "last", 5);
    // Added last but with the lowest number, so it hears first.
    listener(scene(), "first", -5);

    tap(Vec2{1, 1});
    EXPECT_THAT(take(), ElementsAre("first", "child", "parent", "old", "last"));

    // Now "last" hears nothing, and of the four that saw the touch begin, the one that claimed it
    // alone hears it end.
    old->claims = true;
    tap(Vec2{1, 1});
    EXPECT_THAT(take(), ElementsAre("first", "child", "parent", "old", "old up"));
}

TEST_F(SceneTest, AHandlerMayRemoveItselfAndThoseAfterIt) {
    Probe* victim = listener(scene(), "victim", 1);
    Probe* killer = listener(scene(), "killer", 0);
    listener(scene(), "bystander", 2);
    // Runs in the middle of a dispatch and removes both the current listener and the next one;
    // "bystander" behind them must still get its turn.
    killer->onTouch = [&] {
        killer->remove();
        victim->remove();
    };
    // Turns false when its node is gone, which the plain pointer cannot show.
    const Handle<Probe> handle = victim;

    tap(Vec2{1, 1});
    EXPECT_THAT(take(), ElementsAre("killer", "bystander"));
    EXPECT_FALSE(handle);
}

TEST_F(SceneTest, BackGoesToTheNewestScreenAndItsChildren) {
    const auto screen = [&](Node& parent, const char* name, BackRole role) {
        auto* probe = parent.add<Probe>({}, log, name);
        probe->listenForBack(role);
        return probe;
    };
    // The bar is added last but belongs to the hall, so the first back press must skip it: the
    // popup is the newest screen, and just its own child hears along with it.
    Probe* hall = screen(scene(), "hall", BackRole::Screen);
    Probe* popup = screen(*hall, "popup", BackRole::Screen);
    screen(*popup, "page", BackRole::Child);
    screen(*hall, "bar", BackRole::Child);

    pressBack();
    EXPECT_THAT(take(), ElementsAre("popup", "page"));
    // Takes the page with it, so the next press falls to the hall and its bar.
    popup->remove();
    pressBack();
    EXPECT_THAT(take(), ElementsAre("hall", "bar"));

    // A pop-up added later but behind an earlier one waits until the one in front has gone.
    Probe* gift = scene().add<Probe>({.z = 151}, log, "gift");
    gift->listenForBack(BackRole::Screen);
    Probe* offer = scene().add<Probe>({.z = 150}, log, "offer");
    offer->listenForBack(BackRole::Screen);
    pressBack();
    EXPECT_THAT(take(), ElementsAre("gift"));
    gift->remove();
    pressBack();
    EXPECT_THAT(take(), ElementsAre("offer"));
}

// The node with z -1 comes first though added last, while the two with z 1 keep the order in which
// they were added. Both carry tag 0: asking for any node gives the plain one, asking for a Sprite
// passes over it.
TEST_F(SceneTest, ChildrenSortByZAndTagsGiveTheFirstMatchOfAClass) {
    Node* plain = scene().add<Node>({.z = 1, .tag = 0});
    Node* sprite = scene().add<Sprite>({.z = 1, .tag = 0});
    Node* behind = scene().add<Node>({.z = -1});

    EXPECT_THAT(scene().children(), ElementsAre(behind, plain, sprite));
    EXPECT_EQ(scene().child(0), plain);
    EXPECT_EQ(scene().child<Sprite>(0), sprite);
}

TEST_F(SceneTest, TimersKeepTimeRenewAndEndWithTheirOwner) {
    auto node = make<Node>();
    int ticks = 0;
    node->every(0.05f, "tick", [&] { ++ticks; });
    advance(1);
    EXPECT_EQ(ticks, 0) << "it is not on stage yet";

    Node* owner = scene().addChild(std::move(node));
    // The same name replaces the timer set off stage. Ten seconds at 0.05 make 200 ticks; two
    // timers side by side would make 400.
    owner->every(0.05f, "tick", [&] { ++ticks; });
    advance(10);
    EXPECT_EQ(ticks, 200);

    // Bound to its owner, so calling it after the owner's removal does nothing and ticks stays at
    // 200.
    const Callback<> stored{owner, [&] { ticks = -1; }};
    // Removes the owner from within one of its own timers. Its "tick" must end with it, or the
    // second that follows would add about twenty.
    owner->after(0, [&] { owner->remove(); });
    advance(1);
    stored();
    EXPECT_EQ(ticks, 200);
}

TEST_F(SceneTest, ATickKeepsItsStateUntilItsTimerIsRenewed) {
    Node* owner = scene().addChild(make<Node>());
    std::vector<int> counted;
    const auto count = [&](int from) {
        // The counter lives inside the callable, so the timer has to keep calling the same copy.
        // Setting "count" again brings a new copy: 1, 2, 3 and then 10, 11, not 4, 5.
        owner->every(0.05f, "count", [&, next = from]() mutable { counted.push_back(next++); });
    };
    count(1);
    advance(0.15);
    count(10);
    advance(0.1);
    EXPECT_THAT(counted, ElementsAre(1, 2, 3, 10, 11));
}

TEST_F(SceneTest, PausingStopsTimersButNotPostedWork) {
    scene().after(0.3f, [&] { log.emplace_back("timer"); });
    director().pause();
    // Posted from another thread, and joined so that the work is surely queued before time moves
    // on.
    std::thread([&] { scheduler().post([&] { log.emplace_back("posted"); }); }).join();
    advance(1);
    EXPECT_THAT(take(), ElementsAre("posted"));

    director().resume();
    // The paused second must not count. Frames last a thirtieth of a second, so 0.3 seconds are
    // nine frames: nothing after eight, the timer on the ninth.
    step(8);
    EXPECT_THAT(take(), IsEmpty());
    step();
    EXPECT_THAT(take(), ElementsAre("timer"));
}

TEST_F(SceneTest, ScenesCoexistDuringATransitionAndTakeNoInput) {
    // A Handle, as the old scene is gone by the end of the test and a plain pointer could not be
    // asked about it.
    const Handle<Probe> old = listener(scene(), "old", 0);
    auto next = make<Scene>();
    const Probe* fresh = listener(*next, "new", 0);
    director().replaceScene(std::move(next), Transition::fade(0.5f));

    // 0.2 seconds into a fade of 0.5, both scenes are on stage and neither may hear the tap. After
    // 0.6 only the new one is left to hear it.
    advance(0.2);
    tap(Vec2{1, 1});
    EXPECT_TRUE(old && old->isOnStage() && fresh->isOnStage());
    EXPECT_THAT(take(), IsEmpty());

    advance(0.4);
    tap(Vec2{1, 1});
    EXPECT_FALSE(old);
    EXPECT_THAT(take(), ElementsAre("new"));
}

TEST_F(SceneTest, ActionsPoseTheNodeOnTheWayAndAtTheEnd) {
    struct Case {
        const char* name;
        Action action;
        Vec2 halfway;
        Vec2 end;
    };
    // Every node starts at 10, 10 and is checked after one and two seconds. The easings are powers
    // of the time: easeIn with 3 has covered 0.5^3 = 0.125 of 80 halfway, so x is 20; easeOut with
    // 0.5 uses the inverse power, 0.5^2 = 0.25, so x is 30. "many a frame" needs over three rounds
    // of 0.01 seconds in one frame, with the rest carried on. "rounds of nothing" takes no time at
    // all and must still come to an end.
    const Case cases[] = {
        {"move", act::moveTo(2, {110, 10}), {60, 10}, {110, 10}},
        {"jump", act::jumpBy(2, {100, 0}, 30, 1), {60, 40}, {110, 10}},
        {"curve", act::bezierBy(2, {0, 80}, {80, 80}, {80, 0}), {50, 70}, {90, 10}},
        {"ease in", act::easeIn(act::moveBy(2, {80, 0}), 3), {20, 10}, {90, 10}},
        {"ease out", act::easeOut(act::moveBy(2, {80, 0}), 0.5f), {30, 10}, {90, 10}},
        {"two at once", act::parallel(act::moveBy(2, {40, 0}), act::moveBy(1, {0, 40})), {30, 50}, {50, 50}},
        {"many a frame", act::repeat(act::moveBy(0.01f, {1, 0}), 200), {110, 10}, {210, 10}},
        {"for ever", act::sequence(act::delay(1), act::forever(act::moveBy(0.25f, {5, 0}))), {10, 10}, {30, 10}},
        {"rounds of steps",
         act::repeat(act::sequence(act::moveBy(0.25f, {10, 0}), act::moveBy(0.25f, {-5, 0})), 3),
         {20, 10},
         {25, 10}},
        {"steps for ever",
         act::forever(act::sequence(act::moveBy(0.5f, {10, 0}), act::moveBy(0.5f, {0, 10}))),
         {20, 20},
         {30, 30}},
        {"rounds of nothing", act::repeat(act::sequence(std::vector<Action>{}), 3), {10, 10}, {10, 10}},
    };
    for (const Case& each : cases) {
        Node* node = scene().add<Node>({.at = {10, 10}});
        node->run(each.action);
        advance(1);
        EXPECT_LT((node->position() - each.halfway).length(), 0.01f) << each.name;
        advance(1);
        EXPECT_LT((node->position() - each.end).length(), 0.01f) << each.name;
    }

    // Two full turns are not reduced to none: after 1.5 of 2 seconds the angle is 720 * 0.75 =
    // 540.
    scene().run(act::rotateTo(2, 720));
    advance(1.5);
    EXPECT_NEAR(scene().rotation(), 540, 0.01);
}

TEST_F(SceneTest, AnActionMayRemoveItsNodeOrStopItself) {
    const auto note = [&](const char* text) { return act::call([this, text] { log.emplace_back(text); }); };
    Node* removed = scene().add<Node>({});
    // Steps that take no time run on in the same frame, so "at once" is noted even after the
    // removal. The second delay needs another frame, which a removed node does not get.
    removed->run(act::sequence(act::delay(0.1f), act::removeSelf(), note("at once"), act::delay(0.1f), note("late")));
    Node* stopped = scene().add<Node>({});
    // The first step stops the sequence it is part of, so the move behind it must never start.
    stopped->run(act::sequence(act::call([&] { stopped->stopActions(); }), act::moveBy(0.01f, {5, 5})));

    advance(1);
    EXPECT_THAT(take(), ElementsAre("at once"));
    EXPECT_THAT(scene().children(), ElementsAre(stopped));
    EXPECT_EQ(stopped->position(), Vec2{});
}

TEST_F(SceneTest, AnActionWaitsForTheStageAndIsPosedInTheFrameItsNodeEnters) {
    auto fading = make<Node>();
    fading->run(act::fadeIn(1));
    auto stopped = make<Node>();
    stopped->run(act::moveBy(1, {50, 0}));
    // Also drops an action that is still waiting for the stage; otherwise the node would move once
    // it is added.
    stopped->stopActions();
    advance(1);
    EXPECT_EQ(fading->opacity(), 255) << "nothing moves off stage";

    // Plain pointers taken now, as the owning ones are emptied when the timer moves them into the
    // scene.
    Node* faded = fading.get();
    Node* still = stopped.get();
    // Adds the nodes from inside a frame. The fade must be posed in that same frame, or the node
    // would be drawn once at full opacity.
    scene().after(0, [&] {
        scene().addChild(std::move(fading));
        scene().addChild(std::move(stopped));
    });
    step();
    EXPECT_EQ(faded->opacity(), 0) << "posed before it is drawn";
    advance(1);
    EXPECT_EQ(faded->opacity(), 255);
    EXPECT_EQ(still->position(), Vec2{});
}

TEST_F(SceneTest, AnActionMayStopTheActionsBeforeAndAfterIt) {
    Node* before = scene().add<Node>({});
    Node* stopper = scene().add<Node>({});
    Node* after = scene().add<Node>({});
    before->run(act::moveBy(1, {30, 0}));
    // Actions run in the order in which their nodes were added. When this call comes at 0.5
    // seconds, `before` has already moved in this frame and stands at 15, while `after` has not
    // had its turn and stays one frame of 30 / 30 = 1 behind, at 14.
    stopper->run(act::sequence(act::delay(0.5f), act::call([&] {
                                   before->stopActions();
                                   after->stopActions();
                               })));
    after->run(act::moveBy(1, {30, 0}));
    // A second action on the same node, which must run its full second although the first one ends
    // halfway and disturbs its neighbours.
    stopper->run(act::moveBy(1, {30, 0}));

    advance(1);
    EXPECT_NEAR(before->position().x, 15, 0.01f);
    EXPECT_NEAR(after->position().x, 14, 0.01f) << "a frame short, as it comes later";
    EXPECT_NEAR(stopper->position().x, 30, 0.01f);
    EXPECT_FALSE(before->hasActions() || after->hasActions() || stopper->hasActions());
}

}  // namespace
}  // namespace engine
