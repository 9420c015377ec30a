#pragma once

#include <string>

namespace engine {

/// A fragment program for the engine's one vertex stage (attributes a_position, a_color and a_texCoord). The source
/// is the body of `main`; it may read `u_texture`, `v_texCoord` and `v_color`, whose colours are premultiplied.
/// Keep it in a static: a frame refers to it until it is drawn.
struct Shader {
    std::string body;
};

}  // namespace engine
