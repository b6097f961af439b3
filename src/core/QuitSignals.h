#pragma once

// SIGTERM and SIGINT (a session that ends, Ctrl+C in a terminal) ask the game to quit as the
// window's close does, so that it keeps the player's place on the way out. A second one ends the
// game at once, as it would have without them.
class QuitSignals
{
public:
    static void install();
    // Whether one of them has come since install().
    static bool received();
};
