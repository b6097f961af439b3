#pragma once

#include "data/Layout.h"

// The item pictures' sizes, and where the things the bar's shelves carry rest: the bar paints its
// shelves and crate where these pictures, centred on their places, end.

// Every item is drawn on a canvas a little smaller than its slot; the two that lie at the view's
// right edge in the bar are narrower, so that nothing of them runs off it.
constexpr int itemWidth = 160;
constexpr int itemHeight = 128;
static_assert(itemWidth <= layout::frame::itemMaxWidth && itemHeight <= layout::frame::itemMaxHeight);

struct ItemRests
{
    int poisonWidth;
    int screwdriverWidth;
    // How far under its picture's centre each drawing's lowest edge lies.
    double poison;
    double screwdriver;
    double sleepingPill;
    // The glue tube as it lies on its shelf, its picture's top-left corner at its place.
    int glueWidth;
    int glueHeight;
};

constexpr ItemRests itemRests{72, 120, 58, 12, 56, 42, 30};
static_assert(layout::cabaret::poison.x + itemRests.poisonWidth / 2.0 <= layout::viewWidth);
static_assert(layout::cabaret::screwdriver.x + itemRests.screwdriverWidth / 2.0 <= layout::viewWidth);
static_assert(layout::cabaret::glueTube.x + itemRests.glueWidth <= layout::viewWidth);
