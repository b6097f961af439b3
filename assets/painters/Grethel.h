#pragma once

#include "kit/Portrait.h"

// Grethel as she is drawn everywhere (blond braids tied with blue, a blue pinafore with a white
// bib): on her speaker icon, small enough to carry in the bag, riding on the motorbike, and tied up
// in the cabaret's birdcage. The opening film still draws her its own way, here with the rest of
// her until the film is drawn again.

SpeakerIcon grethelIcon();
// Small enough to carry, a rope still round her wrists, on an item's canvas.
void paintGrethelItem(const Canvas& canvas);
// Sitting on the seven-league motorbike, her hands on its tank: on a canvas of the motorbike's
// zone, its top-left corner at the cairo origin.
void paintGrethelOnBike(const Canvas& canvas);
// Tied up in a gilded birdcage that hangs from the bar's ceiling, in her zone of the view.
void paintGrethelInCage(const Canvas& canvas);
// Carried off under the stranger's arm in the opening film, her body level at height y, crying out
// and reaching back for the house; x: where her body ends behind his coat; step: his walk's phase.
void paintGrethelInFilm(const Canvas& canvas, double x, double y, double step);
