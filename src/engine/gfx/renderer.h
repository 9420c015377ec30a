#pragma once

#include <map>

#include "engine/gfx/canvas.h"

namespace engine {

/// Turns recorded frames into OpenGL ES 2.0 calls. Its objects end with the context that it was made in.
class Renderer {
public:
    Renderer();

    /// Draws over the whole of the current frame buffer, which is `pixels` large.
    void draw(const Canvas& canvas, Size pixels);
    static Image readPixels(Size pixels);

private:
    struct Program {
        unsigned name = 0;
        int view = -1;
        int threshold = -1;
    };

    void apply(const Canvas::State& state, const Canvas& canvas);
    const Program& programFor(const Shader& shader);

    std::map<const Shader*, Program> programs_;
};

}  // namespace engine
