#pragma once

#include "kit/Audio.h"
#include "kit/Paint.h"

#include "data/Layout.h"

// What the two films share: their size and pace, their music, the sleeping town and the way a
// picture eases in and out.

namespace film
{
constexpr int width = layout::viewWidth;
constexpr int height = layout::viewHeight;
constexpr int framesPerSecond = 25;
} // namespace film

// t eased from 0 to 1 (held outside).
double smooth(double t);
// How much of a span [start, end] shows at time t, with soft edges of length edge.
double shown(double t, double start, double end, double edge);
// The films' music, a music-box lullaby in A minor over a soft organ: the theme played passes
// times; bright: the later passes an octave up, ending in A major.
AudioClip theme(double seconds, int passes, bool bright);
// A window, lit or dark, with the cross of its frame.
void window(const Canvas& c, double x, double y, double w, double h, bool lit);
// The cross of a window's frame, drawn again over whatever shows behind the glass.
void windowCross(const Canvas& c, double x, double y, double w, double h);
// Rooftops of the sleeping town along a ground line, a few windows still lit; scale: their height.
void town(const Canvas& c, Rng& rng, double ground, double scale = 1.0);
// Paints a ready picture over the whole film picture, zoomed about its centre.
void paintLayer(const Canvas& c, const Canvas& layer, double alpha = 1.0, double zoom = 1.0);
