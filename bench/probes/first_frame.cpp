// Preloaded into a program, writes one byte to its standard output when its first frame is complete.

#include <dlfcn.h>
#include <unistd.h>

extern "C" void SDL_GL_SwapWindow(void* window) {
    static bool reported = false;
    reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"))(window);
    if (reported) return;
    reinterpret_cast<void (*)()>(dlsym(RTLD_NEXT, "glFinish"))();
    reported = write(STDOUT_FILENO, "!", 1) == 1;
}
