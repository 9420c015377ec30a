// Preloaded into a program, writes one byte to its standard output when its first frame is complete: when it swaps
// the window, or copies a box of the window's buffer to the screen.

#include <dlfcn.h>
#include <unistd.h>

#include <cstring>

namespace {

void reportOnce() {
    static bool reported = false;
    if (reported) return;
    reinterpret_cast<void (*)()>(dlsym(RTLD_NEXT, "glFinish"))();
    reported = write(STDOUT_FILENO, "!", 1) == 1;
}

using CopySubBuffer = void (*)(void*, unsigned long, int, int, int, int);
CopySubBuffer copySubBuffer = nullptr;

void copyAndReport(void* display, unsigned long drawable, int x, int y, int width, int height) {
    copySubBuffer(display, drawable, x, y, width, height);
    reportOnce();
}

}  // namespace

extern "C" void SDL_GL_SwapWindow(void* window) {
    reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"))(window);
    reportOnce();
}

extern "C" void* SDL_GL_GetProcAddress(const char* name) {
    void* function = reinterpret_cast<void* (*)(const char*)>(dlsym(RTLD_NEXT, "SDL_GL_GetProcAddress"))(name);
    if (!function || std::strcmp(name, "glXCopySubBufferMESA") != 0) return function;
    copySubBuffer = reinterpret_cast<CopySubBuffer>(function);
    return reinterpret_cast<void*>(&copyAndReport);
}
