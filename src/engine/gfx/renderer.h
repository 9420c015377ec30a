#pragma once

#include <map>
#include <optional>

#include "engine/gfx/canvas.h"
#include "engine/gfx/frame_differ.h"

namespace engine {

/// Turns recorded frames into OpenGL ES 2.0 calls. Its objects end with the context that it was made in.
///
/// Where little has changed since the last frame, it redraws only the boxes that changed: straight into the window's
/// buffer where that keeps what was drawn into it, else into a picture of its own that it keeps between frames, and
/// then copies that picture to the window. A frame drawn so is the same, to the byte, as one drawn whole.
class Renderer {
public:
    /// `windowKeeps`: the window's buffer keeps what was drawn into it from one frame to the next.
    explicit Renderer(bool windowKeeps = false);
    Renderer(const Renderer&) = delete;
    ~Renderer();

    /// Brings the window's buffer, which is `pixels` large, to `canvas`. `previous` is the frame drawn last, if it is
    /// known.
    void draw(const Canvas& canvas, const Canvas* previous, Size pixels);
    /// The boxes of the window's buffer that were drawn since the last call and are not on the screen yet.
    std::vector<PixelBox> takeUnshown();
    bool hasUnshown() const { return !unshown_.empty(); }
    /// What the window's buffer holds is no longer known: the next frame is drawn whole.
    void forgetWindow();
    /// What the last `draw` has made; opaque.
    Image readPixels(Size pixels) const;
    /// Draws the whole of `canvas` straight into the window, leaving the kept picture as it is, and reads it.
    Image drawWhole(const Canvas& canvas, Size pixels);

    /// How many of the last frames were drawn whole, and how many in part.
    struct Counts {
        int whole = 0;
        int partial = 0;
    };
    Counts counts() const { return counts_; }

private:
    struct Program {
        unsigned name = 0;
        int view = -1;
        int threshold = -1;
    };

    /// The picture that is kept between frames, with the stencil that it is drawn with.
    struct Picture {
        Size size;
        unsigned frameBuffer = 0;
        unsigned color = 0;
        unsigned stencil = 0;
        /// Whether it holds the frame that was drawn last.
        bool current = false;
    };

    void upload(const Canvas& canvas);
    void drawAll(const Canvas& canvas, Size pixels);
    void drawWithin(const Canvas& canvas, Size pixels, const std::vector<PixelBox>& boxes);
    void show(Size pixels);
    void addUnshown(const PixelBox& box, Size pixels);
    static Image readFrom(unsigned frameBuffer, Size pixels);
    bool preparePicture(Size pixels);
    void releasePicture();
    void apply(const Canvas::State& state, const Canvas& canvas, const PixelBox* within);
    const Program& programFor(const Shader& shader);

    std::map<const Shader*, Program> programs_;
    Picture picture_;
    bool pictureWorks_ = true;
    bool windowKeeps_;
    /// The size of the window's buffer when it was drawn last, while it is known to hold that frame.
    std::optional<Size> windowHolds_;
    std::vector<PixelBox> unshown_;
    Counts counts_;
};

}  // namespace engine
