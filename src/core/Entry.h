#pragma once

// Opens the window, shows the intro and runs frames until the player leaves. Returns 1 without
// a window when the resource folder, the display or its OpenGL is missing, after one line
// saying which.
int runGame();

// Opens what is closed of standard input, output and error on /dev/null. Called first thing:
// a descriptor left closed is taken by the next file opened (the display's connection), and the
// console's lines would then go there.
void keepStandardStreamsOpen();
