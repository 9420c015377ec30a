/*
 * Draws a canvas through one vertex buffer and one fixed index buffer, either whole or only inside
 * the boxes that differ from the previous frame. `draw` picks the way by the share of changed
 * pixels and by whether the window keeps its content; if it does not, partial frames go into an
 * offscreen picture that is then copied. Both ways go through `apply`, which sets program, scissor
 * and stencil for a batch, and `drawQuads`. Blending is on between calls, and code that turns it
 * off must turn it on again.
 */
#include "engine/gfx/renderer.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <array>
#include <utility>

#include "engine/base/log.h"

namespace engine {
namespace {

// `programFor` binds these numbers to the shader's names, so that one vertex layout serves all
// programs.
enum Attribute : GLuint { kPosition, kColor, kTexCoord };

/// As many as 16-bit indices reach.
constexpr int kQuadsPerCall = 16384;

// The view's rectangle is mapped to -1..1: with a view that starts at x 0 and is 200 wide, x 150
// becomes 150 / 200 * 2 - 1 = 0.5.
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
// A mask changes the stencil only: its colour of zero, blended as premultiplied, leaves the
// buffer's colour as it was. Discarded pixels do not touch the stencil, so texels with an alpha up
// to the threshold are outside the mask.
const Shader kMaskShader{"if (texture2D(u_texture, v_texCoord).a <= u_threshold) discard; gl_FragColor = vec4(0.0);"};

// Deleting the shader here only marks it; it lives on as long as the program that it is attached
// to.
void attachShader(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

// The indices start at 0 in every call, so the vertex pointers are moved instead. From quad 10,
// 20000 quads take two calls, of 16384 and 3616, and the second starts at vertex 4 * 16394 =
// 65576. Expects the vertices to be in the bound array buffer.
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

/// Drawn into a frame buffer with this set, the driver lays the rows out, and rasterises, as it does in the window.
constexpr GLenum kFrameBufferFlipY = 0x8BBB;
using FrameBufferParameter = void (*)(GLenum target, GLenum name, GLint value);

/// When more than this share of the frame has changed, it is drawn whole, straight into the window.
constexpr double kMostPartialShare = 0.5;
/// Boxes of changes drawn apart, at most.
constexpr int kMostBoxes = 8;

}  // namespace

Renderer::Renderer(bool windowKeeps) : windowKeeps_(windowKeeps) {
    std::vector<GLushort> indices;
    for (int quad = 0; quad < kQuadsPerCall; ++quad) {
        // Two triangles share the diagonal from corner 0 to corner 2; quad 1 gives 4, 5, 6 and 4,
        // 6, 7. The last index is 4 * 16383 + 3 = 65535, the largest that fits.
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<GLushort>(4 * quad + corner));
    }
    std::array<GLuint, 2> buffers{};
    glGenBuffers(buffers.size(), buffers.data());
    // Both buffers stay bound from here on: `upload`, `show` and `drawQuads` use them without
    // binding them again.
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
    for (const Attribute attribute : {kPosition, kColor, kTexCoord}) glEnableVertexAttribArray(attribute);

    glEnable(GL_BLEND);
    // Colours are premultiplied already, so the source is added as it is and not multiplied by its
    // alpha again.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
}

Renderer::~Renderer() {
    releasePicture();
}

void Renderer::draw(const Canvas& canvas, const Canvas* previous, Size pixels) {
    for (const Canvas::Batch& batch : canvas.batches()) batch.texture->prepare();

    const PixelBox frame{0, 0, static_cast<int>(pixels.width), static_cast<int>(pixels.height)};
    // Where the window keeps its content, it must also still hold a frame of this very size.
    // Otherwise `picture_.current` is checked further down.
    const bool known = previous && (!windowKeeps_ || windowHolds_ == pixels);
    const std::vector<PixelBox> boxes =
        known ? changedBoxes(*previous, canvas, pixels, kMostBoxes) : std::vector{frame};
    long changed = 0;
    for (const PixelBox& box : boxes) changed += box.area();
    // Of a frame of 1000 by 500 pixels, 250000 changed ones are still drawn in part and 250001 are
    // not. An unknown previous frame counts as one box over everything, and so is drawn whole.
    const bool much = changed > kMostPartialShare * static_cast<double>(frame.area());

    if (windowKeeps_) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (much) {
            drawAll(canvas, pixels);
            ++counts_.whole;
            unshown_ = {frame};
        } else if (!boxes.empty()) {
            // Without any changed box nothing is drawn or counted, and what was unshown before
            // stays so.
            drawWithin(canvas, pixels, boxes);
            ++counts_.partial;
            for (const PixelBox& box : boxes) addUnshown(box, pixels);
        }
        windowHolds_ = pixels;
    } else if (much || !preparePicture(pixels)) {
        // A frame that changes much is drawn straight into the window, as the picture would only have to be copied.
        picture_.current = false;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        drawAll(canvas, pixels);
        ++counts_.whole;
        unshown_ = {frame};
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, picture_.frameBuffer);
        // A picture that was just made, or that missed a frame drawn straight into the window,
        // does not hold the previous frame, so boxes alone would leave old pixels around them.
        if (!picture_.current) {
            drawAll(canvas, pixels);
            ++counts_.whole;
        } else if (!boxes.empty()) {
            drawWithin(canvas, pixels, boxes);
            ++counts_.partial;
        }
        picture_.current = true;
        show(pixels);
        // The copy touches every pixel of the window, however small the change in the picture was.
        unshown_ = {frame};
    }
    // An offscreen surface is never swapped, and its driver would go on collecting frames.
    glFlush();
    Texture::trim();
}

std::vector<PixelBox> Renderer::takeUnshown() {
    return std::exchange(unshown_, {});
}

void Renderer::forgetWindow() {
    // One line for each way of keeping a frame: an empty `windowHolds_` equals no size, and a
    // picture that is not current is redrawn in full.
    windowHolds_.reset();
    picture_.current = false;
}

// What is on the screen already needs no copy again, but boxes that were drawn and not yet shown add up.
void Renderer::addUnshown(const PixelBox& box, Size pixels) {
    addBox(unshown_, box);
    mergeDown(unshown_, kMostBoxes);
    long area = 0;
    for (const PixelBox& each : unshown_) area += each.area();
    const PixelBox frame{0, 0, static_cast<int>(pixels.width), static_cast<int>(pixels.height)};
    // Boxes whose areas add up to the frame's are replaced by one: in a frame of 100 by 100, areas
    // of 6000 and 4000 give the whole frame.
    if (area >= frame.area()) unshown_ = {frame};
}

Image Renderer::drawWhole(const Canvas& canvas, Size pixels) {
    for (const Canvas::Batch& batch : canvas.batches()) batch.texture->prepare();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    drawAll(canvas, pixels);
    const PixelBox frame{0, 0, static_cast<int>(pixels.width), static_cast<int>(pixels.height)};
    unshown_ = {frame};
    // The window now holds this canvas. Where it keeps its content, the next `draw` must therefore
    // get this canvas as `previous`, or null, for its boxes to be right.
    if (windowKeeps_) windowHolds_ = pixels;
    return readFrom(0, pixels);
}

void Renderer::upload(const Canvas& canvas) {
    const auto& vertices = canvas.vertices();
    // All batches share this one buffer, in the order of the canvas, so a quad is found by its
    // number in the whole frame.
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices) * sizeof(Canvas::Vertex), vertices.data(), GL_STREAM_DRAW);
}

void Renderer::drawAll(const Canvas& canvas, Size pixels) {
    const bool masks = std::ranges::any_of(canvas.batches(), [](const auto& batch) { return batch.state.maskDepth; });
    glViewport(0, 0, static_cast<GLsizei>(pixels.width), static_cast<GLsizei>(pixels.height));
    // A clear is limited by the scissor, so one left on by an earlier frame would leave part of
    // the buffer uncleared.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT | (masks ? GL_STENCIL_BUFFER_BIT : 0));
    upload(canvas);

    int first = 0;
    const Canvas::State* applied = nullptr;
    for (const Canvas::Batch& batch : canvas.batches()) {
        // Neighbouring batches with equal states share one `apply`. The first batch always gets
        // one, as nothing is assumed about the state left by earlier calls.
        if (!applied || *applied != batch.state) apply(batch.state, canvas, nullptr);
        applied = &batch.state;
        if (batch.texture->bind(batch.state.nearest)) drawQuads(first, batch.quads);
        // A batch whose texture could not be bound is counted too, else all later batches would
        // draw the wrong vertices.
        first += batch.quads;
    }
}

// Each box is cleared and drawn again with the quads that may touch it, in their order, each within both its own
// scissor and the box.
void Renderer::drawWithin(const Canvas& canvas, Size pixels, const std::vector<PixelBox>& boxes) {
    // Gives each quad's box in pixels and the number of its batch, indexed by the quad's place in
    // the frame.
    const FrameQuads quads(canvas, pixels);
    const bool masks = std::ranges::any_of(canvas.batches(), [](const auto& batch) { return batch.state.maskDepth; });
    glViewport(0, 0, static_cast<GLsizei>(pixels.width), static_cast<GLsizei>(pixels.height));
    upload(canvas);
    // A picture that is not drawn stays in use as long as it is on the screen.
    for (const Canvas::Batch& batch : canvas.batches()) batch.texture->markUsed();

    for (const PixelBox& box : boxes) {
        glEnable(GL_SCISSOR_TEST);
        // Set before the clear below, which must not reach beyond the box.
        glScissor(box.left, box.bottom, box.right - box.left, box.top - box.bottom);
        glDisable(GL_STENCIL_TEST);
        // What a quad paints over in full need not be drawn beneath it, unless it is a mask, or within one. As it
        // paints every pixel of the box opaque, the box's colours need no clearing, and its own no blending.
        int cover = static_cast<int>(quads.size());
        while (cover > 0 && !((quads.box[cover - 1] & box) == box && hides(canvas, quads, cover - 1, box))) --cover;
        // The search goes from the topmost quad down and stops one past the one it finds, so this
        // makes it an index, or -1 for none. If quad 3 of 5 covers the box, quads 0 to 2 are left
        // out, and 3 and 4 are drawn.
        --cover;
        const GLbitfield clear = (cover < 0 ? GL_COLOR_BUFFER_BIT : 0) | (masks ? GL_STENCIL_BUFFER_BIT : 0);
        if (clear) glClear(clear);
        // Masks beneath the cover change the stencil that later quads are tested against, so a
        // single one that touches the box brings all the lower quads back. Setting `from` to 0
        // also ends the loop.
        int from = std::max(cover, 0);
        for (int quad = 0; quad < from; ++quad) {
            const Canvas::State& state = canvas.batches()[quads.batch[quad]].state;
            if ((state.mask != Canvas::Mask::Test || state.maskDepth) && !(quads.box[quad] & box).empty()) from = 0;
        }

        int first = 0;
        const Canvas::Batch* applied = nullptr;
        for (const Canvas::Batch& batch : canvas.batches()) {
            int run = 0;
            // Draws the `run` quads that end just before `end`. State and texture are set only
            // here, so a batch without a quad in the box costs no GL calls.
            const auto flush = [&](int end) {
                if (run == 0) return;
                if (applied != &batch) {
                    if (!applied || applied->state != batch.state) apply(batch.state, canvas, &box);
                    if (!batch.texture->bind(batch.state.nearest)) run = 0;
                    applied = &batch;
                }
                if (run > 0) drawQuads(end - run, run);
                run = 0;
            };
            for (int quad = first; quad < first + batch.quads; ++quad) {
                if (quad < from || (quads.box[quad] & box).empty()) {
                    // A quad that is left out breaks the run, as one call draws only adjacent
                    // quads: of quads 0 to 5 with 2 outside the box, 0 to 1 and 3 to 5 are drawn
                    // apart.
                    flush(quad);
                } else if (quad == cover) {
                    // What waits is drawn first, while blending is still on; the cover then goes
                    // alone.
                    flush(quad);
                    glDisable(GL_BLEND);
                    run = 1;
                    flush(quad + 1);
                    glEnable(GL_BLEND);
                } else {
                    ++run;
                }
            }
            // A run must not cross into the next batch, which can have another texture and state.
            flush(first + batch.quads);
            first += batch.quads;
        }
    }
}

// The picture is copied pixel for pixel: one quad over the whole frame that samples the nearest texel, unblended. Its
// rows are stored from the top, as the window's are.
void Renderer::show(Size pixels) {
    // The lower edge samples texture row 1 and the upper edge row 0, which turns the stored rows
    // the right way up. White leaves the texels' colours as they are.
    static const Canvas::Vertex kCorners[] = {
        {{0, 0}, {0, 1}, {255, 255, 255, 255}},
        {{1, 0}, {1, 1}, {255, 255, 255, 255}},
        {{1, 1}, {1, 0}, {255, 255, 255, 255}},
        {{0, 1}, {0, 0}, {255, 255, 255, 255}},
    };
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, static_cast<GLsizei>(pixels.width), static_cast<GLsizei>(pixels.height));
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    const Program& program = programFor(kPlainShader);
    glUseProgram(program.name);
    glUniform4f(program.view, 0, 0, 1, 1);
    // This replaces the canvas's vertices in the shared buffer, so they must be uploaded again
    // before anything else of it is drawn.
    glBufferData(GL_ARRAY_BUFFER, sizeof kCorners, kCorners, GL_STREAM_DRAW);
    glBindTexture(GL_TEXTURE_2D, picture_.color);
    drawQuads(0, 1);
    glEnable(GL_BLEND);
}

// Only a driver that can draw into a picture just as it draws into the window keeps one: elsewhere the pixels could
// differ where an edge runs through their centres, or by a step of rounding.
bool Renderer::preparePicture(Size pixels) {
    // Once it has failed it is not tried again, so the reason is logged a single time.
    if (!pictureWorks_) return false;
    if (picture_.frameBuffer && picture_.size == pixels) return true;
    releasePicture();
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    const auto setParameter =
        reinterpret_cast<FrameBufferParameter>(SDL_GL_GetProcAddress("glFramebufferParameteriMESA"));
    if (!extensions || !std::strstr(extensions, "GL_MESA_framebuffer_flip_y") || !setParameter) {
        log("frames are drawn whole: the driver cannot draw a picture as it draws the window");
        pictureWorks_ = false;
        return false;
    }

    const auto width = static_cast<GLsizei>(pixels.width);
    const auto height = static_cast<GLsizei>(pixels.height);
    picture_.size = pixels;
    glGenTextures(1, &picture_.color);
    glBindTexture(GL_TEXTURE_2D, picture_.color);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The pixels are undefined at first. `releasePicture` has reset `current`, so the first frame
    // is drawn whole over them.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenRenderbuffers(1, &picture_.stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, picture_.stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
    glGenFramebuffers(1, &picture_.frameBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, picture_.frameBuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_.color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, picture_.stencil);
    // Acts on the bound frame buffer, so it has to come after the bind and before anything is
    // drawn.
    setParameter(GL_FRAMEBUFFER, kFrameBufferFlipY, GL_TRUE);
    pictureWorks_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!pictureWorks_) {
        log("frames are drawn whole: the driver cannot keep a picture between them");
        releasePicture();
    }
    return pictureWorks_;
}

void Renderer::releasePicture() {
    if (picture_.frameBuffer) glDeleteFramebuffers(1, &picture_.frameBuffer);
    if (picture_.stencil) glDeleteRenderbuffers(1, &picture_.stencil);
    if (picture_.color) glDeleteTextures(1, &picture_.color);
    // Clears the names against a second deletion, and `current` with them.
    picture_ = {};
}

void Renderer::apply(const Canvas::State& state, const Canvas& canvas, const PixelBox* within) {
    const bool drawsMask = state.mask != Canvas::Mask::Test;
    const Rect& view = canvas.view();
    // A mask is drawn with the mask shader even if the state names a shader of its own.
    const Program& program = programFor(drawsMask ? kMaskShader : state.shader ? *state.shader : kPlainShader);
    glUseProgram(program.name);
    glUniform4f(program.view, view.x, view.y, view.width, view.height);
    glUniform1f(program.threshold, state.alphaThreshold);

    const PixelGrid grid{view, canvas.pixelScale()};
    const PixelBox clip = within ? grid.of(state.scissor) & *within : grid.of(state.scissor);
    setEnabled(GL_SCISSOR_TEST, within || state.scissor != view);
    // Boxes that do not meet can have their right side left of their left: 10 - 20 gives -10. GL
    // refuses a negative size and would keep the old scissor, so it becomes 0, which draws
    // nothing.
    glScissor(clip.left, clip.bottom, std::max(clip.right - clip.left, 0), std::max(clip.top - clip.bottom, 0));

    setEnabled(GL_STENCIL_TEST, drawsMask || state.maskDepth > 0);
    // Only pixels whose stencil equals the depth are drawn. Raising at depth 0 turns 0 into 1,
    // content at depth 1 then shows only there, and the opposite mask at depth 1 turns it back
    // into 0.
    glStencilFunc(GL_EQUAL, state.maskDepth, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, !drawsMask ? GL_KEEP : state.mask == Canvas::Mask::Raise ? GL_INCR : GL_DECR);
}

const Renderer::Program& Renderer::programFor(const Shader& shader) {
    // Programs are found by the shader's address, not its text: a body changed later would still
    // get the old program.
    Program& program = programs_[&shader];
    if (program.name) return program;

    program.name = glCreateProgram();
    attachShader(program.name, GL_VERTEX_SHADER, kVertexSource);
    attachShader(program.name, GL_FRAGMENT_SHADER,
                 fmt::format("{}void main() {{ {} }}", kFragmentHead, shader.body).c_str());
    // Locations take effect at the next link, so they must be bound before it.
    glBindAttribLocation(program.name, kPosition, "a_position");
    glBindAttribLocation(program.name, kColor, "a_color");
    glBindAttribLocation(program.name, kTexCoord, "a_texCoord");
    glLinkProgram(program.name);

    GLint linked = GL_FALSE;
    glGetProgramiv(program.name, GL_LINK_STATUS, &linked);
    // The failed program keeps its name in the map, so this is logged once for each shader. A
    // uniform that a program does not use has location -1, which GL ignores when it is set.
    if (!linked) log("a shader does not compile: {}", shader.body);
    program.view = glGetUniformLocation(program.name, "u_view");
    program.threshold = glGetUniformLocation(program.name, "u_threshold");
    return program;
}

Image Renderer::readPixels(Size pixels) const {
    return readFrom(0, pixels);
}

Image Renderer::readFrom(unsigned frameBuffer, Size pixels) {
    Image image{static_cast<int>(pixels.width), static_cast<int>(pixels.height)};
    const std::ptrdiff_t stride = 4l * image.width;
    image.pixels.resize(stride * image.height);
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    // They arrive bottom row first. What the screen shows has no transparency.
    for (auto top = image.pixels.begin(), bottom = image.pixels.end() - stride; top < bottom; bottom -= stride) {
        // Rows are swapped from the outside in: of five, 0 with 4 and 1 with 3, while row 2 stays.
        std::swap_ranges(top, top + stride, bottom);
        top += stride;
    }
    for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) image.pixels[alpha] = 255;
    return image;
}

}  // namespace engine
