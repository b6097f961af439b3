#pragma once

// Opens the window, fullscreen or not, shows the intro and runs frames until the player leaves
// (or SIGTERM or SIGINT asks the game to); the player's settings are read before and kept in
// between, and the player's game is kept in its file as it goes. Returns 1 without a window when the
// resource folder, the display or its OpenGL is missing, after one line saying which.
int runGame(bool fullscreen = true);

// Opens what is closed of standard input, output and error on /dev/null. Called first thing:
// a descriptor left closed is taken by the next file opened (the display's connection), and the
// console's lines would then go there.
void keepStandardStreamsOpen();
