#pragma once

#include <stdexcept>

#include "engine/gfx/canvas.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/window_buffer.h"
#include "engine/scene/director.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

/// There is no display, or it has no OpenGL ES 2.0. The message is for the player.
struct NoDisplay : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The program's one window, with its graphics context and its main loop.
class Window {
public:
    /// Throws `NoDisplay`. SDL_VIDEODRIVER=offscreen gives a window without a display. With `keepBuffer` false the
    /// window's buffer is swapped whole each frame even where the driver could keep it.
    Window(const std::string& title, Size size, bool keepBuffer = true);
    Window(const Window&) = delete;
    ~Window();

    /// A message window with one button, which waits for the player: the way to be heard by one who started the
    /// program from a desktop's menu, before a window or after it. Returns false where none can be shown.
    static bool showMessage(const std::string& title, const std::string& text, const std::string& button);

    /// Launches the application and runs frames until the director ends or the window is closed, then hides the
    /// window.
    void run(Application& application);

    /// Hands waiting events to the input and the application.
    void pumpEvents(Application& application);
    /// Draws the stage and shows it, unless it looks as it did last time or the window is hidden or minimised;
    /// returns whether it presented. Only what has changed since the last frame is drawn again, when that is little,
    /// and where the window keeps its buffer only that is presented.
    bool present();
    /// Makes the next `present` draw and present in any case.
    void invalidate() { damaged_ = true; }
    /// How what is drawn reaches the screen.
    WindowBuffer::Kind bufferKind() const { return buffer_->kind(); }
    /// The stage as the window will show it.
    Image capture();
    /// The stage drawn whole, as `capture` must show it to the byte.
    Image captureWhole();
    /// How many frames were drawn whole, and how many in part.
    Renderer::Counts drawnFrames() const;

private:
    void handle(const SDL_Event& event, Application& application);
    void handleWindowEvent(int kind, Application& application);
    void handleKey(int key, int modifiers, bool repeated);
    void followTextFocus();
    void record(Canvas& canvas) const;
    /// After the window's size has changed, has the buffer made anew at the new size; it holds nothing known.
    void fitBuffer();
    /// Draws `frame_`, which then becomes `shown_`.
    void draw();
    Size pixelSize() const;
    Size pointSize() const;
    /// From the window's coordinates to design points.
    Affine toDesign() const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<WindowBuffer> buffer_;
    std::unique_ptr<Renderer> renderer_;
    /// The size of the window's buffer when it was last presented.
    Size bufferSize_;
    Canvas frame_;
    Canvas shown_;
    std::optional<Rect> textArea_;
    bool damaged_ = true;
    /// Whether the window may have lost what it showed, so that the next frame is drawn whole.
    bool lost_ = false;
    /// Whether `shown_` holds the frame that was drawn last.
    bool drawnBefore_ = false;
    bool minimised_ = false;
    bool hidden_ = false;
    bool composing_ = false;
};

}  // namespace engine
