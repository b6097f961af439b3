#pragma once

#include "kit/Synth.h"

// The instruments of the game's music: each renders one dry note, mono, ending in silence.

// A steel tine of a music box, with the tick of the pin that plucks it.
Signal musicBoxTine(double hz, double length);
// A glockenspiel bar: bright, clear and short.
Signal glockenspiel(double hz, double length);
// A felt-soft piano string pair, struck with the given velocity (0 to 1) and held for length.
Signal piano(double hz, double length, double velocity, Rng& rng);
// A plucked string (guitar, pizzicato, upright bass); brightness from 0 (dull) to 1.
Signal pluckedString(double hz, double length, double brightness, Rng& rng);
// A street accordion reed pair, tuned a little apart so that it wavers.
Signal accordion(double hz, double length);
// A muted horn that scoops up into its note and opens a slow vibrato.
Signal mutedHorn(double hz, double length, Rng& rng);
// A slow string pad that swells in and out over fade seconds at each end.
Signal pad(double hz, double length, double fade = 1.2);
// The tick of a wall clock's escapement.
Signal clockTick(double hz, Rng& rng);
// A ride cymbal struck with a stick.
Signal rideCymbal(double length, Rng& rng);
// A brush on a snare: a tap when sweep is 0, a stroke across the skin when longer.
Signal brush(double sweep, Rng& rng);
// A closed hi-hat foot chick.
Signal hiHat(Rng& rng);
