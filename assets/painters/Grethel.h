#pragma once

#include "kit/Portrait.h"

// Grethel as she is drawn everywhere, by this one painter: golden blond hair with a straight
// fringe and two plaits tied with blue ribbons, big dark eyes and freckles, a blue pinafore with a
// white bib, white stockings and black shoes. She shows on her speaker icon, small enough to carry
// in the bag, riding on the motorbike, tied up in the cabaret's birdcage, and standing or carried
// off in the opening film.

enum class GrethelMood
{
    Happy,
    Worried,
    Crying
};

// How her whole figure stands: arms from 0 (at her sides) to 1 (raised over her head), her feet
// kicking from -1 to 1; her wrists tied together in front of her; or seated, her legs and hands
// reaching forward to her left (the right of the picture).
struct GrethelPose
{
    double arms = 0;
    double kick = 0;
    GrethelMood mood = GrethelMood::Worried;
    bool wristsTied = false;
    bool seated = false;
};

// Her figure's proportions, in its own units: the middle of her face and its radius, and the
// height of her seat when she sits.
constexpr double grethelFaceY = -390;
constexpr double grethelFaceRadius = 56;
constexpr double grethelSeatY = -150;

SpeakerIcon grethelIcon();
// Small enough to carry, a rope still round her wrists, on an item's canvas.
void paintGrethelItem(const Canvas& canvas);
// Sitting on the seven-league motorbike, her hands on its tank: on a canvas of the motorbike's
// zone, its top-left corner at the cairo origin.
void paintGrethelOnBike(const Canvas& canvas);
// The gilded birdcage that hangs from the bar's ceiling, in her zone of the view: closed, with
// her tied up inside, or standing open and empty once she is freed, the cut rope on its floor.
void paintBirdcage(const Canvas& canvas, bool withGrethel);
// Her whole figure, her feet at the cairo origin (or her seat, seated), the top of her head 446 px
// above them (as in the birdcage; scale it for other places).
void paintGrethelFigure(const Canvas& canvas, const GrethelPose& pose);
