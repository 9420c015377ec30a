/*
 * Opens the SDL window with its OpenGL ES context, steps the director at a fixed rate and puts its
 * stage on the screen. Each turn of `run` pumps events into the input, makes the steps that are
 * due, then calls `present`. A frame is recorded into `frame_` and compared with `shown_`, the
 * recording drawn last; the two swap when it is drawn. Window events set `damaged_` and, for some
 * kinds, `lost_`, so that an unchanged stage is still presented. `toDesign` turns pointer
 * positions into design points, and its inverse places the text area.
 */
#include "engine/window.h"

#include <SDL.h>

#include <thread>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/text.h"

namespace engine {
namespace {

/// After a longer stall the game carries on from where it stood, and does not race to catch up.
constexpr int kMostStepsPerFrame = 8;

// The error text is read before the subsystem is closed, which could change it. A constructor that
// throws gets no destructor call, so the video subsystem is closed here.
[[noreturn]] void failToOpen(std::string_view what) {
    const std::string message = fmt::format("{} ({}).", what, SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw NoDisplay(message);
}

void openDisplay() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) failToOpen("There is no display to open a window on");

    // Left to itself SDL falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        // `failToOpen` puts this text in brackets after its own sentence, in place of whatever
        // error SDL noted last.
        SDL_SetError("neither DISPLAY nor WAYLAND_DISPLAY names one");
        failToOpen("There is no display to open a window on");
    }
}

// Drops bytes below 32, line breaks and tabs among them, so that a paste stays on one line: "ab",
// a line break and "cd" give "abcd". The byte is taken as unsigned; as a negative char, the bytes
// of UTF-8 letters beyond ASCII would be dropped too.
std::string clipboardLine() {
    const std::unique_ptr<char, decltype(&SDL_free)> clipboard{SDL_GetClipboardText(), &SDL_free};
    std::string line = clipboard.get();
    std::erase_if(line, [](unsigned char byte) { return byte < ' '; });
    return line;
}

}  // namespace

Window::Window(const std::string& title, Size size, bool keepBuffer) {
    preloadFonts();
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    openDisplay();

    // SDL applies these attributes when it creates the window and context, so they have to be set
    // before either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(size.width), static_cast<int>(size.height),
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
    if (!context_) failToOpen("The display offers no OpenGL ES 2.0");

    SDL_GL_SetSwapInterval(1);
    // SDL can start with text input on, while `followTextFocus` takes it to be off as long as
    // `textArea_` is empty.
    SDL_StopTextInput();
    buffer_ = std::make_unique<WindowBuffer>(window_, keepBuffer);
    bufferSize_ = pixelSize();
    renderer_ = std::make_unique<Renderer>(buffer_->keeps());
    director().window_ = this;
}

bool Window::showMessage(const std::string& title, const std::string& text, const std::string& button) {
    const SDL_MessageBoxButtonData answer{
        SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, button.c_str()};
    const SDL_MessageBoxData message{SDL_MESSAGEBOX_ERROR, nullptr, title.c_str(), text.c_str(), 1, &answer, nullptr};
    int pressed = 0;
    return SDL_ShowMessageBox(&message, &pressed) == 0;
}

Window::~Window() {
    // The stage goes first, then the textures, while the context they belong to still exists.
    director().clear();
    director().window_ = nullptr;
    Texture::unloadAll();
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::run(Application& application) {
    using Clock = std::chrono::steady_clock;
    const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>{kFrameSeconds});

    if (!application.onLaunch()) return;
    auto due = Clock::now();
    for (;;) {
        pumpEvents(application);
        const auto now = Clock::now();
        // Limits the turn to 8 steps. With `due` 100 frames behind, it is moved to 7 frames before
        // `now`, and the loop runs for now-7, now-6 and so on up to now; the rest of the delay is
        // dropped. If `due` is still ahead, no step runs.
        due = std::max(due, now - (kMostStepsPerFrame - 1) * frame);
        for (; due <= now && !director().hasEnded(); due += frame) director().step();
        if (director().hasEnded()) break;
        present();
        std::this_thread::sleep_until(due);
    }
    // The player has quit: the window goes now, whatever is still to be saved and ended behind it.
    SDL_HideWindow(window_);
}

// --- Drawing

bool Window::present() {
    // `damaged_` and `lost_` are left as they are, so what happened meanwhile still counts once
    // the window can be seen.
    if (minimised_ || hidden_) return false;
    record(frame_);
    // After `capture` the recording can equal `shown_` although the window has not presented it;
    // `hasUnshown` covers that case.
    if (!damaged_ && drawnBefore_ && frame_ == shown_ && !renderer_->hasUnshown()) return false;
    if (lost_) renderer_->forgetWindow();
    draw();
    std::vector<PixelBox> boxes = renderer_->takeUnshown();
    if (damaged_ || lost_) boxes = {{0, 0, static_cast<int>(pixelSize().width), static_cast<int>(pixelSize().height)}};
    buffer_->present(boxes);
    damaged_ = false;
    lost_ = false;
    return true;
}

void Window::fitBuffer() {
    if (pixelSize() == bufferSize_) return;
    buffer_->resize();
    renderer_->forgetWindow();
    bufferSize_ = pixelSize();
}

void Window::draw() {
    fitBuffer();
    renderer_->draw(frame_, drawnBefore_ ? &shown_ : nullptr, pixelSize());
    // Swapped, not copied: `frame_` now holds the older recording, which `record` resets before
    // its next use.
    std::swap(frame_, shown_);
    drawnBefore_ = true;
}

// The window has not shown this frame yet, so the next `present` does.
Image Window::capture() {
    record(frame_);
    draw();
    return renderer_->readPixels(pixelSize());
}

Image Window::captureWhole() {
    record(frame_);
    fitBuffer();
    Image whole = renderer_->drawWhole(frame_, pixelSize());
    // A buffer that is kept now holds this frame; a picture of the renderer's own still holds the last one drawn.
    if (buffer_->keeps()) {
        std::swap(frame_, shown_);
        drawnBefore_ = true;
    }
    return whole;
}

Renderer::Counts Window::drawnFrames() const {
    return renderer_->counts();
}

void Window::record(Canvas& canvas) const {
    const Size pixels = pixelSize();
    const Rect view = director().viewFor(pixels);
    // The scale is pixels per design point on each axis: a view 1280 wide on 1920 pixels gives
    // 1.5.
    canvas.reset(view, {pixels.width / view.width, pixels.height / view.height});
    director().record(canvas);
}

Size Window::pixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {std::max(width, 1), std::max(height, 1)};
}

Size Window::pointSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    // At least 1 each way, as `toDesign` divides by both.
    return {std::max(width, 1), std::max(height, 1)};
}

// SDL counts y downwards from the top, the design upwards from the bottom, hence the negative
// scale and the offset by the view's top. With a 1280 by 720 view at the origin and a 640 by 360
// window, (320, 90) becomes (640, 540).
Affine Window::toDesign() const {
    const Size window = pointSize();
    const Rect view = director().viewFor(window);
    return {view.width / window.width, 0, 0, -view.height / window.height, view.x, view.top()};
}

// --- Events. SDL reports the first finger as the mouse.

void Window::pumpEvents(Application& application) {
    // Once here for a focus that changed during the steps, then after each event, so that text
    // input is switched before the next event is polled.
    followTextFocus();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        handle(event, application);
        followTextFocus();
    }
}

void Window::handle(const SDL_Event& event, Application& application) {
    const auto at = [&](const auto& pointer) { return toDesign().apply(Vec2{pointer.x, pointer.y}); };
    const auto compose = [&](std::string_view text) {
        composing_ = !text.empty();
        input().composeText(text);
    };

    switch (event.type) {
        case SDL_QUIT: return director().end();
        case SDL_WINDOWEVENT: return handleWindowEvent(event.window.event, application);
        case SDL_KEYDOWN: return handleKey(event.key.keysym.sym, event.key.keysym.mod, event.key.repeat != 0);
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) input().touchDown(at(event.button));
            return;
        case SDL_MOUSEMOTION:
            // Motion counts as a touch only while the left button is held.
            if (event.motion.state & SDL_BUTTON_LMASK) input().touchMove(at(event.motion));
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input().touchUp(at(event.button));
            return;
        case SDL_TEXTINPUT: composing_ = false; return input().typeText(event.text.text);
        case SDL_TEXTEDITING: return compose(event.edit.text);
        // The text of this event belongs to the receiver, who frees it after its last use.
        case SDL_TEXTEDITING_EXT: compose(event.editExt.text); return SDL_free(event.editExt.text);
        default: return;
    }
}

void Window::handleWindowEvent(int kind, Application& application) {
    invalidate();
    // The buffer may have lost what was drawn into it; the screen's own losses only need it presented again.
    lost_ = lost_ || kind == SDL_WINDOWEVENT_SHOWN || kind == SDL_WINDOWEVENT_RESTORED ||
            kind == SDL_WINDOWEVENT_MAXIMIZED || kind == SDL_WINDOWEVENT_SIZE_CHANGED;
    if (kind == SDL_WINDOWEVENT_HIDDEN || kind == SDL_WINDOWEVENT_SHOWN) hidden_ = kind == SDL_WINDOWEVENT_HIDDEN;
    const bool minimised = kind == SDL_WINDOWEVENT_MINIMIZED;
    const bool restored = kind == SDL_WINDOWEVENT_RESTORED || kind == SDL_WINDOWEVENT_MAXIMIZED;
    // Acts on the change alone, so repeated events do not call the application twice, and
    // background and foreground calls alternate. A window that comes back maximised counts as
    // restored.
    if (minimised && !minimised_) {
        minimised_ = true;
        input().cancelTouch();
        application.onBackground();
    } else if (restored && minimised_) {
        minimised_ = false;
        application.onForeground();
    }
}

void Window::handleKey(int key, int modifiers, bool repeated) {
    if (composing_) return;  // The keys are the input method's.
    // Ahead of the test for repeats, so a held backspace goes on erasing; the keys below act once
    // per press.
    if (key == SDLK_BACKSPACE) return input().pressBackspace();
    if (repeated) return;

    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        input().typeText("\n");
    } else if ((key == SDLK_v && modifiers & KMOD_CTRL) || (key == SDLK_INSERT && modifiers & KMOD_SHIFT)) {
        input().typeText(clipboardLine());
    } else if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
        // As on a phone, the first press only puts the keyboard away.
        input().textFocus() ? input().endTextInput() : input().pressBack();
    }
}

// Compares the field's place in the window, not the node, so a field that moves takes the input
// method's rectangle along. Text input is started only on going from no field to one.
void Window::followTextFocus() {
    const Node* focus = input().textFocus();
    const auto area = focus ? std::optional{toDesign().inverse().apply(focus->screenBounds())} : std::nullopt;
    if (area == textArea_) return;

    if (area) {
        const SDL_Rect rect{static_cast<int>(area->x), static_cast<int>(area->y), static_cast<int>(area->width),
                            static_cast<int>(area->height)};
        if (!textArea_) SDL_StartTextInput();
        SDL_SetTextInputRect(&rect);
    } else {
        SDL_StopTextInput();
        // Left set, it would make `handleKey` go on ignoring keys after the field is gone.
        composing_ = false;
    }
    textArea_ = area;
}

}  // namespace engine
