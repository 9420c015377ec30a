/*
 * Builds the drawing yardstick, a background and moving tokens from one generated sheet, and times
 * it in two ways. drawFrame goes through the engine's director and window. RawSwarm has the engine
 * lay out the same swarm once, then uploads and draws those vertices itself. Both end in glFinish,
 * since the time would otherwise stop when the commands are queued and not when they are done.
 */
#include "swarm.h"

#include <GLES2/gl2.h>

#include <random>

#include "measure.h"

namespace bench {
namespace {

using namespace engine;

constexpr Rect kBackground{0, 0, 1280, 720};
// Two transparent columns separate it from the background, and two more follow it: 1282 + 48 =
// 1330 of 1332.
constexpr Rect kToken{1282, 0, 48, 48};
/// The background with the token beside it.
constexpr int kSheetWidth = 1332;
constexpr int kSheetHeight = 720;

Image drawSheet() {
    Image image{kSheetWidth, kSheetHeight};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const Vec2 point{x, y};
            const bool painted = kBackground.contains(point) || (point - kToken.center()).length() < kToken.width / 2;
            // Channels wrap at 256: pixel (260, 20) becomes 4, 20, 24, 255. Outside the background
            // and the token's disc of radius 24, all four are 0, which is transparent.
            for (const int channel : {x, y, x + y, 255}) image.pixels.push_back(painted ? channel & 0xFF : 0);
        }
    }
    return image;
}

// `corner` carries the position in xy and the texture coordinates in zw. Stage pixels map to clip
// space: x = 0 gives -1, 640 gives 0 and 1280 gives 1. Slots 0 and 1 must match the pointers set
// in RawSwarm::draw.
GLuint rawProgram() {
    const GLuint program = glCreateProgram();
    const auto attach = [&](GLenum stage, const char* source) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    };
    attach(GL_VERTEX_SHADER, R"(attribute vec4 corner; attribute vec4 tint; varying vec2 uv; varying vec4 color;
        void main() { gl_Position = vec4(corner.xy / vec2(640.0, 360.0) - 1.0, 0.0, 1.0); uv = corner.zw; color = tint; })");
    attach(GL_FRAGMENT_SHADER, R"(precision highp float; uniform sampler2D sheet; varying vec2 uv; varying vec4 color;
        void main() { gl_FragColor = texture2D(sheet, uv) * color; })");
    glBindAttribLocation(program, 0, "corner");
    glBindAttribLocation(program, 1, "tint");
    glLinkProgram(program);
    return program;
}

}  // namespace

void addSwarm(Node& stage, int sprites) {
    // All sprites share this one texture; RawSwarm::draw relies on that, as it draws the first
    // batch alone.
    const auto sheet = std::make_shared<Texture>(Size{kSheetWidth, kSheetHeight}, drawSheet);
    stage.add<Sprite>({.at = screenCenter()}, Picture{sheet, kBackground});

    std::mt19937 random(1);  // NOLINT: the same swarm every time
    // x runs from 24 to 1255 and y from 24 to 695, so a token reaching 24 pixels each way stays on
    // the 1280 by 720 stage.
    const auto anywhere = [&] { return Vec2{24 + random() % 1232, 24 + random() % 672}; };
    for (int i = 0; i < sprites; ++i) {
        stage.add<Sprite>({.at = anywhere()}, Picture{sheet, kToken})
            ->run(act::forever(act::sequence(act::moveTo(60, anywhere()), act::moveTo(60, anywhere()))));
    }
}

void drawFrame(Window& window) {
    director().step();
    window.invalidate();
    window.present();
    glFinish();
}

double frameMilliseconds(Window& window) {
    return typicalMilliseconds([&] { drawFrame(window); });
}

// Needs a current GL context. The stage is visited just this once, so the quads stay where they
// started.
RawSwarm::RawSwarm() : program_(rawProgram()) {
    addSwarm(stage_, kSwarm);
    canvas_.reset(kBackground, {1, 1});
    stage_.visit(canvas_, {}, 1);
}

// The state is set anew each time, as a frame of the game's own may come between.
void RawSwarm::draw() {
    const auto& vertices = canvas_.vertices();
    constexpr GLsizei kStride = sizeof(Canvas::Vertex);
    canvas_.batches().front().texture->bind(false);
    glUseProgram(program_);
    glViewport(0, 0, static_cast<GLsizei>(kBackground.width), static_cast<GLsizei>(kBackground.height));
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    // Fills whichever array buffer is bound; the null pointer in the next call then means offset 0
    // in it.
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices) * kStride, vertices.data(), GL_STREAM_DRAW);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, kStride, nullptr);
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride,
                          reinterpret_cast<const void*>(offsetof(Canvas::Vertex, color)));  // NOLINT: an offset
    // The indices come from the element buffer already bound, six to a quad. They are 16 bits
    // wide: 2,001 quads of four corners need 8,004 vertices, well under 65,536.
    glDrawElements(GL_TRIANGLES, 6 * canvas_.batches().front().quads, GL_UNSIGNED_SHORT, nullptr);
    glFinish();
}

double rawFrameMilliseconds() {
    // Built outside the timed work, so layout and shader compiling do not count.
    RawSwarm raw;
    return typicalMilliseconds([&] { raw.draw(); });
}

}  // namespace bench
