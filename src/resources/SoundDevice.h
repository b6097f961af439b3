#pragma once

// Asks once, at start, whether a sound device opens. Without one every sound and music would
// fail at each of its calls, each failure a message, and a music's stream thread would spin on
// them: the game then plays into OpenAL's silent output instead, as if the device were there.
// Called before anything of the game's audio is made.
void chooseSoundOutput();
