/*
 * Runs the game for tests one frame at a time, on a frozen clock that moves only when a test steps
 * it. The constructor sets up SDL, a scratch folder and a window, and the destructor undoes this
 * in an order that matters. Input goes in as touches, keys and text, each followed by a frame,
 * while lookups walk the visible node tree and pick the topmost match. Picture checks compare the
 * frame as shown with the same frame drawn whole, and on a display also with what the screen
 * holds.
 */
#include "support/driver.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>
#include <utility>

#include "engine/services/audio.h"
#include "engine/services/http.h"
#include "engine/services/settings.h"
#include "support/screen.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

/// A Monday, at four in the morning in Greenwich and noon in Beijing.
constexpr auto kStartOfTime = std::chrono::sys_days{std::chrono::March / 10 / 2025} + 4h;
constexpr Size kDesignSize{1280, 720};

// Rounds to the nearest frame, so a span under half a frame gives 0 and `advance` then runs
// nothing. `tap` relies on that through `hold(point, 0)`.
int framesIn(double seconds) {
    return static_cast<int>(std::lround(seconds / kFrameSeconds));
}

// Lists a parent before its children, so later entries lie on top. A hidden node cuts off its
// whole subtree, even children that are visible themselves.
void collectShown(Node& node, std::vector<Node*>& shown) {
    if (!node.isVisible()) return;
    shown.push_back(&node);
    for (Node* child : node.children()) collectShown(*child, shown);
}

}  // namespace

// The string_view makes this a comparison of text; two `const char*` would compare addresses.
Driver::Driver(const char* videoDriver, bool keepBuffer) : onDisplay_(std::string_view{videoDriver} == "x11") {
    // SDL reads both variables when it starts its subsystems, so they must be set before the
    // window is created below.
    setenv("SDL_VIDEODRIVER", videoDriver, 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // `mkdtemp` writes the unique name over the six X's, so it needs a mutable string.
    std::string folder = std::filesystem::temp_directory_path() / "gamehall-test-XXXXXX";
    scratch_ = mkdtemp(folder.data());
    files::setWritablePath(scratch_);
    wall_clock::freezeAt(kStartOfTime);
    // A test before may have laid the design out otherwise.
    director().setDesignSize(kDesignSize, ResolutionPolicy::ExactFit);
    // The observer holds `this`, so the destructor must replace it before the fixture is gone.
    audio().setObserver([this](std::string_view file) { sounds_.emplace_back(file); });
    if (const char* display = std::getenv("DISPLAY"); onDisplay_ && display) {
        const auto lock = std::filesystem::temp_directory_path() / fmt::format("gamehall-display-{}.lock", display);
        // `flock` blocks until another process lets go of the same display; for DISPLAY ":0" the
        // file is "gamehall-display-:0.lock". O_CLOEXEC keeps a program started by the test from
        // inheriting the descriptor and holding the lock on.
        displayLock_ = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        EXPECT_EQ(flock(displayLock_, LOCK_EX), 0) << lock;
    }
    window_ = std::make_unique<Window>("Test", screenSize(), keepBuffer);
}

Driver::~Driver() {
    // The window must be gone before the lock is released, or the next test could open its own
    // while this one still covers the display.
    window_.reset();
    if (displayLock_ >= 0) close(displayLock_);
    audio().setObserver({});
    EXPECT_THAT(takeMissing(), testing::IsEmpty());
    // Else what is still unsaved is written at exit, into the folder that is gone by then.
    engine::settings().flush();
    // With an error code `remove_all` reports failure without throwing, which in a destructor
    // would end the process.
    std::error_code ignored;
    std::filesystem::remove_all(scratch_, ignored);
}

Scene& Driver::scene() {
    if (!director().runningScene()) director().replaceScene(make<Scene>());
    return *director().runningScene();
}

void Driver::beforeFrame() {
    // The limit is real time; the game clock stands still during the wait.
    EXPECT_TRUE(http().waitUntilIdle(20s));
}

void Driver::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // The clock moves first and pending requests finish next, so the frame sees both the new
        // time and the answers.
        wall_clock::advance(kFrameSeconds);
        beforeFrame();
        director().step();
    }
}

void Driver::advance(double seconds) {
    step(framesIn(seconds));
}

bool Driver::waitUntil(const std::function<bool()>& condition, double seconds) {
    // Checks before each frame and once more after the last: a condition that already holds costs
    // no frame, and a span of 3 frames gets up to 4 checks.
    for (int left = framesIn(seconds); left > 0; --left) {
        if (condition()) return true;
        step();
    }
    return condition();
}

void Driver::tap(Vec2 point) {
    hold(point, 0);
}

void Driver::tap(const Node* node) {
    ASSERT_NE(node, nullptr) << "nothing to tap";
    tap(node->screenBounds().center());
}

void Driver::tap(std::string_view what) {
    // The kinds are tried in turn over the whole screen, so a name match wins over a picture or
    // text drawn above it. The text must match in full, unlike in `findText`.
    Node* node = findName(what);
    if (!node) node = findPicture(what);
    if (!node) node = findImage(what);
    if (!node) node = find<TextNode>([&](TextNode& label) { return label.text() == what; });
    ASSERT_NE(node, nullptr) << "nothing shown is called " << what;
    tap(node);
}

void Driver::hold(Vec2 point, double seconds) {
    input().touchDown(point);
    advance(seconds);
    input().touchUp(point);
    step();
}

void Driver::drag(Vec2 from, Vec2 to, int frames) {
    input().touchDown(from);
    for (int i = 1; i <= frames; ++i) {
        // The last move lands on `to`: from x 0 to 100 in 4 frames it passes 25, 50, 75 and 100.
        // With 0 frames the loop is skipped, and the touch ends at `to` without a move.
        input().touchMove(from + (to - from) * static_cast<float>(i) / static_cast<float>(frames));
        step();
    }
    input().touchUp(to);
    step();
}

void Driver::type(std::string_view text) {
    input().typeText(text);
    step();
}

void Driver::pressBack() {
    input().pressBack();
    step();
}

std::vector<Node*> Driver::shownNodes() {
    std::vector<Node*> shown;
    collectShown(scene(), shown);
    // The overlay comes after the scene, so the backward search in `findShown` prefers its nodes.
    collectShown(director().overlay(), shown);
    return shown;
}

Node* Driver::findShown(const std::function<bool(Node&)>& matches) {
    const auto shown = shownNodes();
    const auto match = std::find_if(shown.rbegin(), shown.rend(), [&](Node* node) { return matches(*node); });
    return match == shown.rend() ? nullptr : *match;
}

TextNode* Driver::findText(std::string_view part) {
    return find<TextNode>([&](TextNode& label) { return label.text().find(part) != std::string::npos; });
}

Sprite* Driver::findPicture(std::string_view picture) {
    return find<Sprite>([&](Sprite& sprite) { return sprite.pictureName() == picture; });
}

ui::ImageView* Driver::findImage(std::string_view picture) {
    return find<ui::ImageView>([&](ui::ImageView& view) { return view.pictureName() == picture; });
}

std::vector<std::string> Driver::texts() {
    std::vector<std::string> result;
    for (Node* node : shownNodes()) {
        if (const auto* label = dynamic_cast<TextNode*>(node)) result.push_back(label->text());
    }
    return result;
}

std::vector<std::string> Driver::takeSounds() {
    return std::exchange(sounds_, {});
}

Image Driver::capture() {
    return window_->capture();
}

Color Driver::pixel(Vec2 point) {
    const Image image = capture();
    // Screen y counts up from the bottom and image rows count down from the top: in a picture 720
    // high, y 0 is row 719 and y 719 is row 0. A y of 720 would fall outside.
    return image.colorAt(static_cast<int>(point.x), image.height - 1 - static_cast<int>(point.y));
}

void Driver::savePicture(std::string_view name) {
    // Starting from the executable's own path makes the folder independent of the working
    // directory.
    const files::Path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "screens";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(expectDrawnAsWhole(name).savePng(folder / fmt::format("{}.png", name)));
}

namespace {

void expectSame(const Image& shown, const Image& whole, std::string_view what) {
    // Sizes must agree first, since the loop below uses one index for both pictures.
    if (shown.width != whole.width || shown.height != whole.height) {
        ADD_FAILURE() << what << ": " << shown.width << " x " << shown.height << " pixels shown, against "
                      << whole.width << " x " << whole.height << " drawn whole";
        return;
    }
    if (shown.pixels == whole.pixels) return;

    int differing = 0;
    // Starts inside out, so the first differing pixel sets all four sides. Right and bottom are
    // exclusive: a single pixel at (5, 7) is reported as x 5 to 6, y 7 to 8.
    std::array<int, 4> box{shown.width, shown.height, 0, 0};  // left, top, right, bottom
    for (int y = 0; y < shown.height; ++y) {
        for (int x = 0; x < shown.width; ++x) {
            const std::size_t at = 4 * (static_cast<std::size_t>(y) * shown.width + x);
            if (std::equal(&shown.pixels[at], &shown.pixels[at + 4], &whole.pixels[at])) continue;
            ++differing;
            box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x + 1), std::max(box[3], y + 1)};
        }
    }
    ADD_FAILURE() << what << ": " << differing << " pixels differ from the frame drawn whole, within "
                  << fmt::format("x {} to {}, y {} to {} from the top", box[0], box[2], box[1], box[3]);
}

}  // namespace

Image Driver::shownOnDisplay(const Image& drawn) {
    window_->present();
    glFinish();
    // The driver may hand the frame to the display on a connection of its own, which the display serves apart.
    std::optional<Image> shown = shownOnScreen(SDL_GL_GetCurrentWindow());
    // Sleeps at most 20 times 10 ms. If the picture still differs, the last one read is returned
    // and the caller's comparison reports it; a missing window ends the loop at once.
    for (int tries = 0; tries < 20 && shown && shown->pixels != drawn.pixels; ++tries) {
        std::this_thread::sleep_for(10ms);
        shown = shownOnScreen(SDL_GL_GetCurrentWindow());
    }
    EXPECT_TRUE(shown) << "the display shows no window";
    return shown.value_or(Image{});
}

Image Driver::expectDrawnAsWhole(std::string_view what) {
    // The shown frame is captured, and presented if there is a display, before the whole one is
    // drawn; the other way round, the full redraw could hide a stale area.
    Image shown = capture();
    const std::optional<Image> onScreen = onDisplay_ ? std::optional{shownOnDisplay(shown)} : std::nullopt;
    const Image whole = window_->captureWhole();
    expectSame(shown, whole, what);
    if (onScreen) expectSame(*onScreen, whole, fmt::format("{}, on the screen", what));
    return shown;
}

void Driver::changeWindow(WindowChange change, Application& application) {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    if (change == WindowChange::Hidden || change == WindowChange::Shown) {
        // SDL queues the event for these two itself, so none is pushed here.
        change == WindowChange::Hidden ? SDL_HideWindow(window) : SDL_ShowWindow(window);
    } else {
        // Without a window manager nothing would minimise the window, so the event comes as it would from one.
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = change == WindowChange::Minimised ? SDL_WINDOWEVENT_MINIMIZED : SDL_WINDOWEVENT_RESTORED;
        event.window.windowID = SDL_GetWindowID(window);
        SDL_PushEvent(&event);
    }
    // Delivers the queued events now, so `application` has handled the change when this returns.
    window_->pumpEvents(application);
}

void Driver::resizeWindow(Size size, Application& application) {
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), static_cast<int>(size.width), static_cast<int>(size.height));
    window_->pumpEvents(application);
}

// GoogleTest finds these printers by argument-dependent lookup, so they must stay in the namespace
// of their types; otherwise failures would not use them.
void PrintTo(Vec2 point, std::ostream* out) {
    *out << fmt::format("({}, {})", point.x, point.y);
}

void PrintTo(Size size, std::ostream* out) {
    *out << fmt::format("{} x {}", size.width, size.height);
}

void PrintTo(Color color, std::ostream* out) {
    *out << fmt::format("rgb({}, {}, {})", color.r, color.g, color.b);
}

}  // namespace engine
