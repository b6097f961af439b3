#pragma once

#include "kit/Canvas.h"
#include "kit/Paint.h"

#include <string>

// The opening of a speaker icon: the rectangle (portraitInset, portraitInset) to
// (size - portraitInset) on both axes of the icon's canvas.
constexpr double portraitInset = 14.0;

// How a character shows on its speaker icon: a backdrop of its colour, and the painter that draws
// it into the opening (the canvas is the whole icon).
struct SpeakerIcon
{
    Rgb backdrop;
    Painter paint;
};

// A speaker icon of the dialogue box: the backdrop, the speaker (clipped to the opening), a soft
// inner shadow and the brass frame on top. Every icon of the game is made with it so that they
// all share one size and one frame.
void drawPortrait(const Canvas& canvas, const SpeakerIcon& icon);
void writePortrait(const std::string& fullPath, const SpeakerIcon& icon);

// A painter of a whole figure, moved and enlarged by scale so that its point face lands on the
// icon's centre.
Painter framedFigure(double scale, Pt face, Painter figure);
