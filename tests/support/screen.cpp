/*
 * Copies what the X server shows of a window into an image of four bytes per pixel, or returns
 * nothing if the window is not on X11 or an X call fails.
 */
#include "support/screen.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>

namespace engine {

std::optional<Image> shownOnScreen(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL compares this version with its own and refuses the query if it is not filled in.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes)) return std::nullopt;
    XImage* shown = XGetImage(info.info.x11.display, info.info.x11.window, 0, 0, attributes.width, attributes.height,
                              AllPlanes, ZPixmap);
    if (!shown) return std::nullopt;

    Image image{attributes.width, attributes.height};
    image.pixels.reserve(4ul * image.width * image.height);
    const auto channel = [](unsigned long pixel, unsigned long mask) {
        // Shifts the masked bits down to bit zero: mask 0xFF00 has eight trailing zeros, so pixel
        // 0x123456 gives 0x34. The mask must not be zero.
        return static_cast<unsigned char>((pixel & mask) >> __builtin_ctzl(mask));
    };
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const unsigned long pixel = XGetPixel(shown, x, y);
            image.pixels.insert(image.pixels.end(), {channel(pixel, shown->red_mask), channel(pixel, shown->green_mask),
                                                     channel(pixel, shown->blue_mask), 255});
        }
    }
    XDestroyImage(shown);
    return image;
}

}  // namespace engine
