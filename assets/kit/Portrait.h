#pragma once

#include "kit/Canvas.h"

#include <functional>
#include <string>

// Draws one speaker into the portrait's opening; the canvas is the whole icon, the opening is
// the rectangle (portraitInset, portraitInset) to (size - portraitInset) on both axes.
using PortraitPainter = std::function<void(const Canvas& canvas)>;

constexpr double portraitInset = 14.0;

// A speaker icon of the dialogue box: a backdrop of the speaker's colour, the speaker drawn by
// the painter (clipped to the opening), a soft inner shadow and the brass frame on top. Every
// icon of the game is made with it so that they all share one size and one frame.
void drawPortrait(const Canvas& canvas, Rgb backdrop, const PortraitPainter& painter);
void writePortrait(const std::string& fullPath, Rgb backdrop, const PortraitPainter& painter);
