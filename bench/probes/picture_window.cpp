// The yardstick of a window that shows a moving game: one full-screen picture drawn and presented 30 times a second.

#include <GLES2/gl2.h>
#include <SDL.h>

#include <vector>

namespace {

GLuint compile(GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    // The null length says that the source ends at its terminating zero.
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

}  // namespace

int main() {
    constexpr int kWidth = 1280;
    constexpr int kHeight = 720;
    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
    if (!SDL_GL_CreateContext(window)) return 1;
    // Asks for swaps that wait for the display's refresh.
    SDL_GL_SetSwapInterval(1);

    std::vector<unsigned char> pixels;
    for (int y = 0; y < kHeight; ++y) {
        // The casts keep the low eight bits, so the colours repeat every 256 pixels: at x = 300, y
        // = 10 the pixel is 44, 10, 54, and opaque.
        for (int x = 0; x < kWidth; ++x) pixels.insert(pixels.end(), {Uint8(x), Uint8(y), Uint8(x + y), 255});
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default minifying filter reads mipmaps, and only level 0 is uploaded below.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());

    const GLuint program = glCreateProgram();
    glAttachShader(program, compile(GL_VERTEX_SHADER, R"(attribute vec2 corner; varying vec2 uv;
        void main() { gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0); uv = corner; })"));
    glAttachShader(program, compile(GL_FRAGMENT_SHADER, R"(precision mediump float; uniform sampler2D picture;
        varying vec2 uv; void main() { gl_FragColor = texture2D(picture, uv); })"));
    // Takes effect at linking, so it must come before glLinkProgram; slot 0 is the one filled
    // below.
    glBindAttribLocation(program, 0, "corner");
    glLinkProgram(program);
    glUseProgram(program);
    // The unit square as a strip of two triangles. The vertex shader stretches 0..1 to -1..1 and
    // uses the same corners as texture coordinates.
    constexpr GLfloat kCorners[] = {0, 0, 1, 0, 0, 1, 1, 1};
    // No buffer is bound, so GL reads this array from the program's memory at each draw; it has to
    // live as long as the loop.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, kCorners);
    glEnableVertexAttribArray(0);
    glViewport(0, 0, kWidth, kHeight);

    // The step is whole milliseconds, 33. `due` advances by it whatever a frame took, so after a
    // stall the next frames run without a delay until they have caught up.
    for (Uint64 due = SDL_GetTicks64();; due += 1000 / 30) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) return 0;
        }
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        SDL_GL_SwapWindow(window);
        const Uint64 now = SDL_GetTicks64();
        // Both are unsigned: without the comparison, a late frame would turn the difference into a
        // huge delay.
        if (due > now) SDL_Delay(static_cast<Uint32>(due - now));
    }
}
