/*
 * Warps the X pointer round a circle from a thread that starts with the object and that the
 * destructor stops and joins.
 */
#include "MovingPointer.h"

#include <X11/Xlib.h>

#include <chrono>
#include <cmath>
#include <memory>

namespace
{
// Round the middle of the screen once every two seconds, 250 pixels out: a step of 6 pixels.
constexpr double centreX = 960.0;
constexpr double centreY = 540.0;
constexpr double radius = 250.0;
constexpr double turnSeconds = 2.0;
constexpr auto step = std::chrono::milliseconds(8);
} // namespace

// The header declares moving before mover, so the flag is already true when the new thread first
// reads it.
MovingPointer::MovingPointer()
    : mover(&MovingPointer::move, this)
{
}

MovingPointer::~MovingPointer()
{
    moving = false;
    mover.join();
}

void MovingPointer::move() const
{
    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display)
        return;
    const Window root = DefaultRootWindow(display.get());
    const auto start = std::chrono::steady_clock::now();
    // Counting from start keeps late wakes from adding up. At the 125th step, one second in, turns
    // is 0.5 and the pointer stands at 710, 540.
    for (auto next = start; moving; next += step)
    {
        const double turns = std::chrono::duration<double>(next - start).count() / turnSeconds;
        const double angle = 2.0 * M_PI * turns;
        XWarpPointer(display.get(), None, root, 0, 0, 0, 0,
                     static_cast<int>(centreX + radius * std::cos(angle)),
                     static_cast<int>(centreY + radius * std::sin(angle)));
        // Xlib only queues the warp; the flush sends it at once.
        XFlush(display.get());
        std::this_thread::sleep_until(next + step);
    }
}
