#pragma once

#include "kit/Portrait.h"

// Grethel as she is drawn everywhere (blond braids tied with blue, a blue pinafore with a white
// bib): on her speaker icon, small enough to carry in the bag, riding on the motorbike, tied up in
// the cabaret's birdcage, and standing or carried off in the opening film.

enum class GrethelMood
{
    Happy,
    Worried,
    Crying
};

// How her whole figure stands: arms from 0 (at her sides) to 1 (raised over her head), her feet
// kicking from -1 to 1.
struct GrethelPose
{
    double arms = 0;
    double kick = 0;
    GrethelMood mood = GrethelMood::Worried;
};

SpeakerIcon grethelIcon();
// Small enough to carry, a rope still round her wrists, on an item's canvas.
void paintGrethelItem(const Canvas& canvas);
// Sitting on the seven-league motorbike, her hands on its tank: on a canvas of the motorbike's
// zone, its top-left corner at the cairo origin.
void paintGrethelOnBike(const Canvas& canvas);
// Tied up in a gilded birdcage that hangs from the bar's ceiling, in her zone of the view.
void paintGrethelInCage(const Canvas& canvas);
// Her whole figure standing, her feet at the cairo origin, her head 446 px above them (as in the
// birdcage; scale it for other places).
void paintGrethelFigure(const Canvas& canvas, const GrethelPose& pose);
