#include "core/WindowExposure.h"

#include <X11/Xlib.h>

WindowExposure::~WindowExposure()
{
    if (display)
        XCloseDisplay(display);
}

void WindowExposure::watch(sf::WindowHandle newWindow)
{
    window = newWindow;
    listening = false;
}

bool WindowExposure::exposed()
{
    if (!listening)
        return listen();
    if (!display)
        return false;
    bool any = false;
    // Only what the display has already sent: no request, no wait.
    while (XPending(display) > 0)
    {
        XEvent event;
        XNextEvent(display, &event);
        any = any || event.type == Expose;
    }
    return any;
}

// The connection is opened once, for the first window: a game that never rests on a still frame
// never opens it.
bool WindowExposure::listen()
{
    listening = true;
    if (!display)
        display = XOpenDisplay(nullptr);
    if (display && window)
    {
        XSelectInput(display, window, ExposureMask);
        XFlush(display);
    }
    return true;
}
