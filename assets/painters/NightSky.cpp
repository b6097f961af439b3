/*
 * Paints a night sky in layers and builds the ready-made skies it can paint. The builder functions
 * only fill in a NightSky or Moon description and draw nothing; paintNightSky turns such a
 * description into pixels, using the caller's Rng for the stars. Optional fields steer the
 * painting, so a builder switches a feature on by setting its field. Sizes and positions are in
 * canvas units, with y growing downwards from the top edge to the horizon.
 */
#include "painters/NightSky.h"

#include <cmath>

using palette::moonHalo;
using palette::moonWhite;

namespace
{
void paintSky(const Canvas& c, const NightSky& sky)
{
    // The flat colour floods the whole canvas, so it has to come before the gradient, which then
    // covers the part above the horizon.
    if (sky.below == NightSky::Below::flat)
        c.fillAll(sky.belowTop);
    c.verticalGradient(0, 0, c.width(), sky.horizon, sky.top, sky.atHorizon);
    // With any other value of below, the area under the horizon keeps what was already on the
    // canvas.
    if (sky.below == NightSky::Below::gradient)
        c.verticalGradient(0, sky.horizon, c.width(), c.height() - sky.horizon, sky.belowTop,
                           sky.belowBottom);
}

// The count is the number of tries: thinning can leave fewer stars. A tinted sky must also set
// brightness, because that branch reads it unchecked.
void paintStars(const Canvas& c, const Stars& stars, Rng& rng)
{
    cairo_t* cr = c.cr();
    for (int i = 0; i < stars.count; ++i)
    {
        const double x = rng.range(0, c.width());
        // Multiplying by a second random factor pulls stars upwards: with bottom 400, a draw of
        // 300 and a factor of 0.5 put the star at 150.
        const double y =
            stars.crowdedAtTop ? rng.range(0, stars.bottom) * rng.uniform() : rng.range(0, stars.bottom);
        const double keep = stars.thinnedLeftOf && x < *stars.thinnedLeftOf ? 0.25 : 1.0;
        const double size = rng.range(stars.smallest, stars.largest);
        // Left of the limit about one star in four survives. With thinning on, the draw is made
        // for stars on the right too, though a keep of 1.0 lets them through.
        if (stars.thinnedLeftOf && rng.uniform() > keep)
            continue;
        if (stars.tinted)
            c.colour(mix(moonWhite, hex(0x9fb4ff), rng.uniform()),
                     rng.range(stars.brightness->first, stars.brightness->second));
        else if (stars.brightness)
        {
            // The fade falls in a straight line from 1 at the top to 0 at fadingTo, so bottom
            // should not lie below fadingTo or the alpha turns negative.
            const double fade = stars.fadingTo ? 1 - y / *stars.fadingTo : 1.0;
            c.colour(stars.colour, rng.range(stars.brightness->first, stars.brightness->second) * fade);
        }
        else
            c.colour(stars.colour);
        cairo_arc(cr, x, y, size, 0, 2 * M_PI);
        cairo_fill(cr);
        if (stars.glowAbove && size > *stars.glowAbove)
            c.glow(x, y, size * stars.glowScale, moonWhite, stars.glowAlpha);
    }
}
} // namespace

void paintMoon(const Canvas& c, const Moon& moon)
{
    cairo_t* cr = c.cr();
    const double x = moon.centre.x, y = moon.centre.y, r = moon.radius;
    // Halos go down before the disc, which then covers their bright centres.
    for (const Halo& halo : moon.halos)
        c.glow(x, y, halo.radius, halo.colour, halo.alpha);
    if (moon.litFace)
    {
        // The light starts from a small circle up and to the left of the centre and blends into
        // the face colour at the rim.
        cairo_pattern_t* face = cairo_pattern_create_radial(x - r * 0.3, y - r * 0.3, r * 0.1, x, y, r);
        cairo_pattern_add_color_stop_rgb(face, 0, moon.litFace->r, moon.litFace->g, moon.litFace->b);
        cairo_pattern_add_color_stop_rgb(face, 1, moon.face.r, moon.face.g, moon.face.b);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        cairo_set_source(cr, face);
        cairo_fill(cr);
        // The context holds its own reference to the pattern, so this releases only ours.
        cairo_pattern_destroy(face);
    }
    else
    {
        c.colour(moon.face);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    // Patches are offset from the moon's centre and are not clipped to the disc. Each is filled
    // separately, so overlapping translucent patches build up.
    for (const MoonShade& shade : moon.shades)
    {
        c.colour(shade.colour, shade.alpha);
        for (const MoonShade::Patch& patch : shade.patches)
        {
            c.ellipse(x + patch.dx, y + patch.dy, patch.rx, patch.ry);
            cairo_fill(cr);
        }
    }
}

// The order matters: the moon and its halos lie over the stars. Only the star pass draws from rng,
// so the same description, canvas size and rng state repeat the same sky.
void paintNightSky(const Canvas& canvas, const NightSky& sky, Rng& rng)
{
    paintSky(canvas, sky);
    paintStars(canvas, sky.stars, rng);
    paintMoon(canvas, sky.moon);
}

// The halo argument is a multiple of the radius: r 50 and halo 4 give an outer glow of 200. The
// seas scale with r as well.
Moon menuMoon(double x, double y, double r, double halo)
{
    // A few grey seas on a face lit from the upper left.
    return {.centre = {x, y},
            .radius = r,
            .halos = {{r * halo, moonHalo, 0.22}, {r * 2.0, moonWhite, 0.25}},
            .face = {0.84, 0.82, 0.70},
            .litFace = Rgb{1.0, 0.99, 0.93},
            .shades = {{hex(0xb9b39a),
                        0.45,
                        {{r * 0.25, -r * 0.2, r * 0.28, r * 0.2},
                         {-r * 0.3, r * 0.3, r * 0.2, r * 0.16},
                         {r * 0.1, r * 0.45, r * 0.12, r * 0.1}}}}};
}

// Stars left of calmRight are thinned out, and starsBottom limits them separately from the
// horizon.
NightSky menuNight(double horizon, int stars, double calmRight, double starsBottom, const Moon& moon)
{
    return {.horizon = horizon,
            .top = hex(0x070a1c),
            .atHorizon = hex(0x263160),
            .below = NightSky::Below::gradient,
            .belowTop = hex(0x1b2244),
            .belowBottom = hex(0x0a0c18),
            .stars = {.count = stars,
                      .bottom = starsBottom,
                      .smallest = 0.6,
                      .largest = 2.2,
                      .crowdedAtTop = true,
                      .thinnedLeftOf = calmRight,
                      .tinted = true,
                      .brightness = {{0.35, 0.95}},
                      .glowAbove = 1.9,
                      .glowScale = 5,
                      .glowAlpha = 0.25},
            .moon = moon};
}

// Without litFace the disc is one plain colour, marked only by its two patches.
NightSky filmNight(double horizon, int stars, Pt moon, double r)
{
    return {.horizon = horizon,
            .top = hex(0x060818),
            .atHorizon = hex(0x253058),
            .below = NightSky::Below::gradient,
            .belowTop = hex(0x161c38),
            .belowBottom = hex(0x07080f),
            .stars = {.count = stars,
                      .bottom = horizon,
                      .smallest = 0.7,
                      .largest = 2.4,
                      .crowdedAtTop = true,
                      .tinted = true,
                      .brightness = {{0.35, 0.95}},
                      .glowAbove = 2.1,
                      .glowScale = 6,
                      .glowAlpha = 0.22},
            .moon = {.centre = moon,
                     .radius = r,
                     .halos = {{r * 5, moonHalo, 0.2}, {r * 2, moonWhite, 0.25}},
                     .face = hex(0xefe9cf),
                     .shades = {{hex(0xbdb69a),
                                 0.5,
                                 {{r * 0.3, -r * 0.2, r * 0.25, r * 0.18},
                                  {-r * 0.25, r * 0.35, r * 0.18, r * 0.14}}}}}};
}

// The ground repeats the horizon colour, so no seam shows. With horizon 500, stars reach down to
// 400, where the fade still leaves 0.2 of their brightness. The moon's size is fixed; only its
// place varies.
NightSky streetNight(double horizon, Pt moon)
{
    // The stars fade towards the roofs; the moon's shadowed side and two craters keep it from
    // being a flat disc.
    return {.horizon = horizon,
            .top = hex(0x0a0c24),
            .atHorizon = hex(0x2a2d5c),
            .below = NightSky::Below::flat,
            .belowTop = hex(0x2a2d5c),
            .stars = {.count = 160,
                      .bottom = horizon * 0.8,
                      .smallest = 0.6,
                      .largest = 1.9,
                      .colour = hex(0xe8e6ff),
                      .brightness = {{0.3, 0.9}},
                      .fadingTo = horizon},
            .moon = {.centre = moon,
                     .radius = 62,
                     .halos = {{260, hex(0x8d93d8), 0.35}, {120, hex(0xdad8ff), 0.35}},
                     .face = hex(0xf4eed2),
                     .shades = {{hex(0xc9c2a6), 0.45, {{22, 6, 52, 58}}},
                                {hex(0xb8b196), 0.6, {{-18, -14, 11, 9}, {10, 22, 8, 7}}}}}};
}

// Everything here is in fixed canvas coordinates, so the picture does not adapt to another canvas
// size.
NightSky cabaretNight()
{
    return {.horizon = 560,
            .top = hex(0x0a0e2a),
            .atHorizon = hex(0x2b2652),
            .stars = {.count = 140, .bottom = 420, .smallest = 0.6, .largest = 1.8, .colour = hex(0xe8ecff)},
            .moon = {.centre = {1690, 150},
                     .radius = 58,
                     .halos = {{170, hex(0xdfe4ff), 0.25}},
                     .face = hex(0xf1efdc)}};
}
