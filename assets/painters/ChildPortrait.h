#pragma once

#include "kit/Portrait.h"

#include <functional>

// The face the two children share on their speaker icons: shoulders, neck, ears, big worried eyes,
// freckles and a small mouth. Each child brings its clothes, its hair and what it wears over them.

// The middle of the face in the icon.
constexpr double childFaceX = 100;
constexpr double childFaceY = 104;

// How one of the children looks on its icon.
struct ChildLook
{
    Rgb hair;
    Rgb clothes;
    // Drawn over the shoulders, under the head.
    Painter overShoulders;
    // The hair's path goes over the crown from the left temple to the right one; this leads it
    // back along the brow to where it began.
    std::function<void(cairo_t* cr)> fringe;
    // Drawn over the hair.
    Painter overHair;
};

void paintChildPortrait(const Canvas& canvas, const ChildLook& look);
