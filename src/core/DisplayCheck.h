#pragma once

#include <string>

// What the game's window lacks on this system, in one line: no display to open, or a display
// without OpenGL; empty when both are there. Asked before the window opens, since the window
// library ends the process on the first and crashes on the second.
std::string missingDisplay();
