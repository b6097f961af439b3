#pragma once

// Opens the window, shows the intro and runs frames until the player leaves.
int runGame();
