#pragma once

#include "kit/Canvas.h"

#include <string>

// The look of a framed plate: its body gradient, its metal rim and its corners.
struct PlateStyle
{
    Rgb top;
    Rgb bottom;
    Rgb rim;
    double alpha = 1.0;
    double radius = 14.0;
    double rimWidth = 4.0;
    // How far inside the metal rim the thin inner line runs, in rim widths.
    double innerLine = 2.2;
};

// The two plates of the game's frame: dark slate with brass for boxes and buttons, pale paper
// for plates that carry black writing.
PlateStyle nightPlate();
PlateStyle paperPlate();

// A framed plate: soft shadow, gradient body, a double metal rim and a stud in every corner.
void drawPlate(const Canvas& canvas, double x, double y, double width, double height,
               const PlateStyle& style);

// The largest size up to size at which the label is at most maxWidth wide.
double fittedSize(const Canvas& canvas, const std::string& utf8, double size, double maxWidth,
                  const char* family = "EB Garamond", bool bold = true);

// A label cut into a plate: a dark outline and drop shadow under a light fill; centred on (x, y).
void engravedText(const Canvas& canvas, const std::string& utf8, double x, double y, double size, Rgb fill,
                  const char* family = "EB Garamond", bool bold = true);
