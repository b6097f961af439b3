#pragma once

#include "kit/Portrait.h"

// Hansel, as he shows in every picture: tied to his chair in the trap room's sheet and in the
// opening film, on his speaker icon, and his torn-off arm in the bag.

// ---- The trap room's sheet: each picture fills one cell (layout::house::hanselFrameWidth by
// hanselFrameHeight), its top-left corner at the cairo origin ----

// Tied up and worried, the rope three times round him.
void paintHanselTiedUp(const Canvas& canvas);
// Both arms up, the rope cut at his feet.
void paintHanselFreed(const Canvas& canvas);
// Relieved, the rope tied tight round the stump of his left arm.
void paintHanselTourniquet(const Canvas& canvas);
// Dizzy, his left arm gone, seeing stars.
void paintHanselArmTornOff(const Canvas& canvas);
// Biting the top coil: teeth clamped on it, or open on a chomp that sends fibres flying.
void paintHanselGnawing(const Canvas& canvas, bool open);
// Tearing his left arm off, step 0 to 5: the pull (0 to 2), the pop (3), the arm falling (4, 5).
void paintHanselTearing(const Canvas& canvas, int step);
// The trap's zones over the cell of the tied-up picture: his left arm in armZone, under the rope
// in ropeZone. Draw on a mask canvas.
void paintHanselTrapZones(const Canvas& canvas, Rgb armZone, Rgb ropeZone);

// ---- His speaker icon, his arm in the bag ----

SpeakerIcon hanselIcon();
// The forearm and hand, the torn sleeve's cuff at one end, on an item's canvas.
void paintHanselArm(const Canvas& canvas);

// ---- The opening film ----

// Tied to his chair as the trap room first shows him, the chair's feet on the floor at (x, ground),
// scale times the sheet's size; blink from 0 (eyes open) to 1 (shut).
void paintHanselInFilm(const Canvas& canvas, double x, double ground, double scale, double blink);
