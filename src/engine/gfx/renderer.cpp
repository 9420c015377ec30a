#include "engine/gfx/renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/base/log.h"

namespace engine {
namespace {

enum Attribute : GLuint { kPosition, kColor, kTexCoord };

/// As many as 16-bit indices reach.
constexpr int kQuadsPerCall = 16384;

constexpr const char* kVertexSource = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform vec4 u_view;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    gl_Position = vec4((a_position - u_view.xy) / u_view.zw * 2.0 - 1.0, 0.0, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
})";

constexpr const char* kFragmentHead = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
uniform float u_threshold;
varying vec4 v_color;
varying vec2 v_texCoord;
)";

const Shader kPlainShader{"gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;"};
const Shader kMaskShader{"if (texture2D(u_texture, v_texCoord).a <= u_threshold) discard; gl_FragColor = vec4(0.0);"};

void attachShader(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

void drawQuads(int first, int count) {
    constexpr GLsizei kStride = sizeof(Canvas::Vertex);
    for (int done = 0; done < count; done += kQuadsPerCall) {
        const auto at = [&](std::size_t member) {
            return reinterpret_cast<const void*>(4ul * (first + done) * kStride + member);  // NOLINT: a buffer offset
        };
        glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, kStride, at(offsetof(Canvas::Vertex, position)));
        glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride, at(offsetof(Canvas::Vertex, color)));
        glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, kStride, at(offsetof(Canvas::Vertex, texCoord)));
        glDrawElements(GL_TRIANGLES, 6 * std::min(count - done, kQuadsPerCall), GL_UNSIGNED_SHORT, nullptr);
    }
}

void setEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

}  // namespace

Renderer::Renderer() {
    std::vector<GLushort> indices;
    for (int quad = 0; quad < kQuadsPerCall; ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<GLushort>(4 * quad + corner));
    }
    std::array<GLuint, 2> buffers{};
    glGenBuffers(buffers.size(), buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
    for (const Attribute attribute : {kPosition, kColor, kTexCoord}) glEnableVertexAttribArray(attribute);

    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
}

void Renderer::draw(const Canvas& canvas, Size pixels) {
    for (const Canvas::Batch& batch : canvas.batches()) batch.texture->prepare();

    const auto& vertices = canvas.vertices();
    const bool masks = std::ranges::any_of(canvas.batches(), [](const auto& batch) { return batch.state.maskDepth; });
    glViewport(0, 0, static_cast<GLsizei>(pixels.width), static_cast<GLsizei>(pixels.height));
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT | (masks ? GL_STENCIL_BUFFER_BIT : 0));
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices) * sizeof(Canvas::Vertex), vertices.data(), GL_STREAM_DRAW);

    int first = 0;
    const Canvas::State* applied = nullptr;
    for (const Canvas::Batch& batch : canvas.batches()) {
        if (!applied || *applied != batch.state) apply(batch.state, canvas);
        applied = &batch.state;
        if (batch.texture->bind()) drawQuads(first, batch.quads);
        first += batch.quads;
    }
    // An offscreen surface is never swapped, and its driver would go on collecting frames.
    glFlush();
    Texture::trim();
}

void Renderer::apply(const Canvas::State& state, const Canvas& canvas) {
    const bool drawsMask = state.mask != Canvas::Mask::Test;
    const Rect& view = canvas.view();
    const Program& program = programFor(drawsMask ? kMaskShader : state.shader ? *state.shader : kPlainShader);
    glUseProgram(program.name);
    glUniform4f(program.view, view.x, view.y, view.width, view.height);
    glUniform1f(program.threshold, state.alphaThreshold);

    const auto column = [&](float x) { return static_cast<GLint>(std::lround((x - view.x) * canvas.pixelScale().x)); };
    const auto row = [&](float y) { return static_cast<GLint>(std::lround((y - view.y) * canvas.pixelScale().y)); };
    const Rect& clip = state.scissor;
    setEnabled(GL_SCISSOR_TEST, clip != view);
    glScissor(column(clip.x), row(clip.y), column(clip.right()) - column(clip.x), row(clip.top()) - row(clip.y));

    setEnabled(GL_STENCIL_TEST, drawsMask || state.maskDepth > 0);
    glStencilFunc(GL_EQUAL, state.maskDepth, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, !drawsMask ? GL_KEEP : state.mask == Canvas::Mask::Raise ? GL_INCR : GL_DECR);
}

const Renderer::Program& Renderer::programFor(const Shader& shader) {
    Program& program = programs_[&shader];
    if (program.name) return program;

    program.name = glCreateProgram();
    attachShader(program.name, GL_VERTEX_SHADER, kVertexSource);
    attachShader(program.name, GL_FRAGMENT_SHADER,
                 fmt::format("{}void main() {{ {} }}", kFragmentHead, shader.body).c_str());
    glBindAttribLocation(program.name, kPosition, "a_position");
    glBindAttribLocation(program.name, kColor, "a_color");
    glBindAttribLocation(program.name, kTexCoord, "a_texCoord");
    glLinkProgram(program.name);

    GLint linked = GL_FALSE;
    glGetProgramiv(program.name, GL_LINK_STATUS, &linked);
    if (!linked) log("a shader does not compile: {}", shader.body);
    program.view = glGetUniformLocation(program.name, "u_view");
    program.threshold = glGetUniformLocation(program.name, "u_threshold");
    return program;
}

Image Renderer::readPixels(Size pixels) {
    Image image{static_cast<int>(pixels.width), static_cast<int>(pixels.height)};
    const std::ptrdiff_t stride = 4l * image.width;
    image.pixels.resize(stride * image.height);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());

    // They arrive bottom row first.
    for (auto top = image.pixels.begin(), bottom = image.pixels.end() - stride; top < bottom; bottom -= stride) {
        std::swap_ranges(top, top + stride, bottom);
        top += stride;
    }
    return image;
}

}  // namespace engine
