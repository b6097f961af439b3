#pragma once

#include <SFML/Window/WindowHandle.hpp>

struct _XDisplay;

// Tells when the window system has let go of what the game's window showed and wants it drawn
// again: the window mapped, uncovered, put back on the screen. The window library reads these
// requests on its own connection to the display and drops them, so this listens on a connection
// of its own, and reads what has come without asking the display anything.
class WindowExposure
{
public:
    WindowExposure() = default;
    ~WindowExposure();
    WindowExposure(const WindowExposure&) = delete;
    WindowExposure& operator=(const WindowExposure&) = delete;

    // A new window to listen to; what was heard of the one before no longer counts.
    void watch(sf::WindowHandle window);
    // Whether the window was exposed since the last call. The first call for a window starts
    // listening and says yes: nothing that came before it was heard.
    bool exposed();

private:
    bool listen();

    _XDisplay* display = nullptr;
    sf::WindowHandle window = 0;
    bool listening = false;
};
