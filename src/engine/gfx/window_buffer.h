#pragma once

#include <string_view>
#include <vector>

#include "engine/gfx/renderer.h"

struct SDL_Window;

namespace engine {

/// How what is drawn into the window's buffer reaches the screen, by what the driver of the current context offers.
class WindowBuffer {
public:
    enum class Kind {
        /// Swapped whole each frame, after which it holds nothing known.
        Swapped,
        /// Never swapped: boxes of it are copied to the screen, and it keeps what was drawn into it.
        CopiedInBoxes,
        /// Swapped whole, and the driver keeps what was drawn into it.
        Preserved,
    };

    /// For the context that is current on `window`. With `keep` false it is swapped whatever the driver offers.
    WindowBuffer(SDL_Window* window, bool keep);

    Kind kind() const { return kind_; }
    /// Whether what was drawn into it stays there after it has been presented.
    bool keeps() const { return kind_ != Kind::Swapped; }
    /// The window's size has changed: has the driver make its buffer anew, which then holds nothing known.
    void resize();
    /// Brings these boxes of the buffer to the screen, which together hold all that changed since the last time.
    void present(const std::vector<PixelBox>& boxes);

private:
    bool copyBoxes();
    bool preserveOnSwap();

    SDL_Window* window_;
    Kind kind_ = Kind::Swapped;
    void* display_ = nullptr;
    unsigned long drawable_ = 0;
    void (*copySubBuffer_)(void* display, unsigned long drawable, int x, int y, int width, int height) = nullptr;
};

}  // namespace engine
