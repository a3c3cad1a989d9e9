/*
 * Gets the current window's X11 handles from SDL, turns the window position into one on the root
 * window and reads a single pixel there.
 */
#include "shown_pixel.hpp"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

std::optional<std::array<int, 3>> ShownPixel(int x, int y) {
    SDL_SysWMinfo info{};
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(SDL_GL_GetCurrentWindow(), &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    Display* const display = info.info.x11.display;
    // Read from the screen, as a person sees it: the window itself need not keep what it showed.
    const ::Window root = DefaultRootWindow(display);
    int onScreenX = 0;
    int onScreenY = 0;
    ::Window child = 0;
    XTranslateCoordinates(display, info.info.x11.window, root, x, y, &onScreenX, &onScreenY, &child);
    // Xlib's default handler ends the process on a failed request, such as a point off the screen.
    // Errors are swallowed until XSync has brought them in, then the former handler returns.
    const auto ignore = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    XImage* image = XGetImage(display, root, onScreenX, onScreenY, 1, 1, AllPlanes, ZPixmap);
    XSync(display, False);
    XSetErrorHandler(ignore);
    if (!image) return std::nullopt;
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return std::array{static_cast<int>((pixel >> 16) & 0xFF), static_cast<int>((pixel >> 8) & 0xFF),
                      static_cast<int>(pixel & 0xFF)};
}
