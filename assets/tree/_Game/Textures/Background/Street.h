#pragma once

#include "kit/Paint.h"

#include "data/Layout.h"

// The furniture the three night streets share.

// A row of cobbles between two heights, lit from the left.
void cobbles(const Canvas& canvas, double top, double bottom, Rgb stone, unsigned seed);
// A street lamp whose post stands on the ground at (x, groundY); its lantern glows at height top.
void streetLamp(const Canvas& canvas, double x, double groundY, double top);
// A lit window with its frame and bars.
void litWindow(const Canvas& canvas, double x, double y, double width, double height, bool lit);
// A house front: a slate wall with a gable roof, windows and a door.
void houseFront(const Canvas& canvas, double x, double ground, double width, double height, Rgb wall,
                unsigned seed);
// An enamel street-name plate with white writing.
void streetPlate(const Canvas& canvas, const std::string& utf8, double cx, double cy, double width);
// The contact shadow of a character whose frame stands at spot in the scene, pushed a little to the
// right, away from the moon.
void shadowUnder(const Canvas& canvas, layout::streets::Spot spot, int width, int height,
                 double alpha = 0.75);
// A pavement of flagstones between two heights, with a kerb at its front edge.
void pavement(const Canvas& canvas, double x, double w, double top, double kerb, Rgb stone);
