#pragma once

#include <memory>
#include <string>

struct _XDisplay;

// An X server of the test binary's own (Xvfb, with the screen the test command gives the game),
// for a binary started by hand without a display; DISPLAY names it. The server ends by itself
// once the process's last connection to it closes, at the process's very end: the libraries
// keep theirs open until then, and a server stopped before would end the process with an error.
class OwnDisplay
{
public:
    OwnDisplay();

    // Why it could not start; empty once it runs.
    std::string failure;

private:
    // Held from the start, so that the server never finds itself without a client meanwhile.
    std::unique_ptr<_XDisplay, int (*)(_XDisplay*)> connection;
};
