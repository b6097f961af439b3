/*
 * Probes the X display and then its GLX extension, and turns the first one lacking into a line of
 * text, empty when both are there.
 */
#include "core/DisplayCheck.h"

#include <GL/glx.h>
#include <X11/Xlib.h>

#include <memory>

std::string missingDisplay()
{
    const char* const name = XDisplayName(nullptr);
    const std::string shown = (name && *name) ? name : "";
    // Closes the probing connection on each return; a null pointer skips the closing.
    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display)
        return shown.empty() ? "No display to open the game's window on: DISPLAY is not set"
                             : "Cannot open the display " + shown + " for the game's window";
    int errorBase = 0;
    int eventBase = 0;
    if (!glXQueryExtension(display.get(), &errorBase, &eventBase))
        return "The display " + shown + " has no OpenGL (GLX): the game cannot draw its window";
    return "";
}
