#include "engine/gfx/window_buffer.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cstring>

#include "engine/base/log.h"

namespace engine {
namespace {

// SDL loads the one or the other for the window's context; the context that is current there must be SDL's.
constexpr const char* kGlxLibrary = "libGL.so.1";
constexpr const char* kEglLibrary = "libEGL.so.1";

constexpr int kGlxScreen = 0x800C;
constexpr int kEglDraw = 0x3059;
constexpr int kEglSwapBehavior = 0x3093;
constexpr int kEglBufferPreserved = 0x3094;

/// A function of a library that is already loaded, or null.
template <class Function>
Function loaded(const char* library, const char* name) {
    void* handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
    if (!handle) return nullptr;
    auto* function = reinterpret_cast<Function>(dlsym(handle, name));
    dlclose(handle);  // It stays loaded as long as SDL holds it.
    return function;
}

bool hasWord(const char* words, std::string_view word) {
    for (const char* at = words; at && (at = std::strstr(at, word.data())); at += word.size()) {
        const bool starts = at == words || at[-1] == ' ';
        const char after = at[word.size()];
        if (starts && (after == ' ' || after == '\0')) return true;
    }
    return false;
}

}  // namespace

WindowBuffer::WindowBuffer(SDL_Window* window, bool keep) : window_(window) {
    if (!keep) return;
    if (copyBoxes()) {
        kind_ = Kind::CopiedInBoxes;
        log("only what changes is drawn into the window and copied to the screen");
    } else if (preserveOnSwap()) {
        kind_ = Kind::Preserved;
        log("only what changes is drawn into the window, whose buffer is kept when it is swapped");
    }
}

// GLX_MESA_copy_sub_buffer copies a box of the back buffer to the window, and leaves the back buffer as it was.
bool WindowBuffer::copyBoxes() {
    using GetContext = void* (*)();
    using GetDrawable = unsigned long (*)();
    using QueryContext = int (*)(void* display, void* context, int attribute, int* value);
    using QueryExtensions = const char* (*)(void* display, int screen);
    const auto currentContext = loaded<GetContext>(kGlxLibrary, "glXGetCurrentContext");
    const auto currentDisplay = loaded<GetContext>(kGlxLibrary, "glXGetCurrentDisplay");
    const auto currentDrawable = loaded<GetDrawable>(kGlxLibrary, "glXGetCurrentDrawable");
    const auto queryContext = loaded<QueryContext>(kGlxLibrary, "glXQueryContext");
    const auto queryExtensions = loaded<QueryExtensions>(kGlxLibrary, "glXQueryExtensionsString");
    if (!currentContext || !currentDisplay || !currentDrawable || !queryContext || !queryExtensions) return false;
    void* context = currentContext();
    if (!context || context != SDL_GL_GetCurrentContext()) return false;

    display_ = currentDisplay();
    drawable_ = currentDrawable();
    int screen = 0;
    if (queryContext(display_, context, kGlxScreen, &screen) != 0) return false;
    if (!hasWord(queryExtensions(display_, screen), "GLX_MESA_copy_sub_buffer")) return false;
    copySubBuffer_ = reinterpret_cast<decltype(copySubBuffer_)>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    return copySubBuffer_ && drawable_;
}

// An EGL surface whose configuration allows it may be told to keep its buffer when it is swapped.
bool WindowBuffer::preserveOnSwap() {
    using GetContext = void* (*)();
    using GetSurface = void* (*)(int which);
    using SurfaceAttribute = unsigned (*)(void* display, void* surface, int attribute, int value);
    using QuerySurface = unsigned (*)(void* display, void* surface, int attribute, int* value);
    const auto currentContext = loaded<GetContext>(kEglLibrary, "eglGetCurrentContext");
    const auto currentDisplay = loaded<GetContext>(kEglLibrary, "eglGetCurrentDisplay");
    const auto currentSurface = loaded<GetSurface>(kEglLibrary, "eglGetCurrentSurface");
    const auto setAttribute = loaded<SurfaceAttribute>(kEglLibrary, "eglSurfaceAttrib");
    const auto querySurface = loaded<QuerySurface>(kEglLibrary, "eglQuerySurface");
    if (!currentContext || !currentDisplay || !currentSurface || !setAttribute || !querySurface) return false;
    void* context = currentContext();
    if (!context || context != SDL_GL_GetCurrentContext()) return false;

    void* display = currentDisplay();
    void* surface = currentSurface(kEglDraw);
    int behaviour = 0;
    return surface && setAttribute(display, surface, kEglSwapBehavior, kEglBufferPreserved) &&
           querySurface(display, surface, kEglSwapBehavior, &behaviour) && behaviour == kEglBufferPreserved;
}

// The driver may go on drawing into the buffer of the old size until the window is swapped, and the first frame
// swapped then would be shown out of place.
void WindowBuffer::resize() {
    SDL_GL_SwapWindow(window_);
}

void WindowBuffer::present(const std::vector<PixelBox>& boxes) {
    if (kind_ != Kind::CopiedInBoxes) return SDL_GL_SwapWindow(window_);
    for (const PixelBox& box : boxes) {
        copySubBuffer_(display_, drawable_, box.left, box.bottom, box.right - box.left, box.top - box.bottom);
    }
}

}  // namespace engine
