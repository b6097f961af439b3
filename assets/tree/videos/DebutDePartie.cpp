/*
 * Makes the ten-second opening film from four backdrops, painted once, and four timed scenes that
 * overlap. writeOpening fills an OpeningLayers, then for each frame openingFrame clears the
 * picture to black and paints the scenes visible at that time, each with its backdrop, its moving
 * parts and its caption. The helpers work in cairo's coordinates, where y grows downwards, so
 * heights are subtracted from the ground line. The doorstep reuses house at twice the size, and
 * sale places its figures by the constants that go with that enlargement.
 */
#include "tree/Tree.h"

#include "data/Texts.h"

#include "kit/Plate.h"
#include "kit/VideoWriter.h"
#include "painters/ChildPortrait.h"
#include "painters/Grethel.h"
#include "painters/Hansel.h"
#include "painters/NightSky.h"
#include "painters/Parents.h"
#include "painters/Stranger.h"
#include "tree/videos/Film.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

// The opening film ("debut de partie.mp4"): the night, the children's house with the two of them at
// its window, the father selling Grethel on the doorstep to a stranger who carries her off, Hansel
// tied up; a storybook caption under each picture. Everyone is drawn by the game's own painters.
namespace
{
using palette::black;
using palette::candle;
using palette::cream;
using palette::darkLeather;
using palette::ink;
using palette::nightGround;
using palette::slate;
using palette::sodium;
using palette::walnut;

// A soft bank of cloud made of overlapping ellipses.
void cloud(const Canvas& c, double x, double y, double scale, double alpha)
{
    c.colour(hex(0x46507a), alpha);
    // Each puff is an offset from (x, y) and a size, stretched to 1.4 across and flattened to 0.45
    // down. They are filled one at a time, so a translucent cloud is denser where they overlap.
    const std::array<std::array<double, 3>, 5> puffs = {
        {{0, 0, 120}, {110, -30, 100}, {220, 5, 130}, {-110, 15, 90}, {330, 20, 80}}};
    for (const auto& p : puffs)
    {
        c.ellipse(x + p[0] * scale, y + p[1] * scale, p[2] * scale * 1.4, p[2] * scale * 0.45);
        cairo_fill(c.cr());
    }
}

// Hansel and Grethel looking out of the lit window at (x, y), w by h, as their icons show them.
void childrenAtWindow(const Canvas& c, double x, double y, double w, double h)
{
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    const std::array<std::pair<SpeakerIcon, Pt>, 2> children = {
        {{hanselIcon(), {x + w * 0.3, y + h * 0.5}}, {grethelIcon(), {x + w * 0.72, y + h * 0.55}}}};
    for (const auto& [icon, face] : children)
    {
        cairo_save(cr);
        // Cairo applies the last of these transforms to the drawing first: the icon's face moves
        // to the origin, shrinks to 34%, then lands on its point in the window. Another order
        // would shift the face.
        cairo_translate(cr, face.x, face.y);
        cairo_scale(cr, 0.34, 0.34);
        cairo_translate(cr, -childFaceX, -childFaceY);
        icon.paint(c);
        cairo_restore(cr);
    }
    cairo_restore(cr);
    // Drawn after the clip is lifted and over the children, so that the bars stand in front of
    // them.
    windowCross(c, x, y, w, h);
}

// The crooked house of the children, its ground line at y ground, centred on x.
void house(const Canvas& c, double x, double ground, bool doorOpen, bool children)
{
    cairo_t* cr = c.cr();
    // The hill.
    cairo_move_to(cr, 0, ground + 40);
    cairo_curve_to(cr, 500, ground - 60, 1300, ground - 50, film::width, ground + 60);
    cairo_line_to(cr, film::width, film::height);
    cairo_line_to(cr, 0, film::height);
    cairo_close_path(cr);
    c.fillAndOutline(nightGround, 4);
    // The leaning walls and roof.
    cairo_move_to(cr, x - 230, ground);
    cairo_line_to(cr, x - 250, ground - 330);
    cairo_line_to(cr, x + 215, ground - 350);
    cairo_line_to(cr, x + 235, ground);
    cairo_close_path(cr);
    c.fillAndOutline(slate, 5);
    cairo_move_to(cr, x - 300, ground - 320);
    cairo_line_to(cr, x - 30, ground - 610);
    cairo_line_to(cr, x + 270, ground - 345);
    cairo_close_path(cr);
    c.fillAndOutline(hex(0x3a1f28), 5);
    cairo_rectangle(cr, x + 90, ground - 560, 48, 120);
    c.fillAndOutline(hex(0x2b2232), 4);
    // Planks.
    c.colour(ink, 0.35);
    cairo_set_line_width(cr, 2);
    // Five planks that tilt more the higher they are: at i = 1 the right end is 2 above the left,
    // at i = 5 it is 10 above. This follows the lean of the house.
    for (int i = 1; i < 6; ++i)
    {
        cairo_move_to(cr, x - 240 + i * 3, ground - i * 55);
        cairo_line_to(cr, x + 225 - i, ground - i * 57);
    }
    cairo_stroke(cr);
    window(c, x - 170, ground - 260, 90, 100, true);
    // The children use the same rectangle as the lit window just painted, so the two calls must
    // change together.
    if (children)
        childrenAtWindow(c, x - 170, ground - 260, 90, 100);
    window(c, x + 70, ground - 270, 90, 100, false);
    window(c, x - 60, ground - 480, 70, 70, false);
    // The door: dark, or open with the candle light pouring out.
    if (doorOpen)
    {
        // The glow and the spill of light go down before the door, which covers their upper part.
        // The spill widens from the door's 120 at the ground line to 290 at 120 below it.
        c.glow(x + 20, ground - 60, 260, candle, 0.35);
        cairo_move_to(cr, x - 40, ground);
        cairo_line_to(cr, x - 120, ground + 120);
        cairo_line_to(cr, x + 170, ground + 120);
        cairo_line_to(cr, x + 80, ground);
        cairo_close_path(cr);
        c.colour(candle, 0.25);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, x - 40, ground - 170, 120, 170);
    c.fillAndOutline(doorOpen ? candle : darkLeather, 5);
    if (doorOpen)
    {
        // The open leaf hangs on the left edge of the doorway and swings out 55 to the left.
        cairo_move_to(cr, x - 40, ground - 170);
        cairo_line_to(cr, x - 95, ground - 185);
        cairo_line_to(cr, x - 95, ground + 12);
        cairo_line_to(cr, x - 40, ground);
        cairo_close_path(cr);
        c.fillAndOutline(darkLeather, 4);
    }
}

// A bare tree with crooked branches.
void tree(const Canvas& c, double x, double ground, double size)
{
    // Lengths are multiplied by size, measured from the foot at (x, ground): the trunk is 420 high
    // at size 1 and 546 at the 1.3 that drawHouse asks for.
    cairo_t* cr = c.cr();
    cairo_move_to(cr, x - 25 * size, ground);
    cairo_curve_to(cr, x - 10 * size, ground - 200 * size, x - 30 * size, ground - 300 * size, x,
                   ground - 420 * size);
    cairo_curve_to(cr, x + 10 * size, ground - 300 * size, x + 5 * size, ground - 200 * size, x + 25 * size,
                   ground);
    cairo_close_path(cr);
    c.fillAndOutline(hex(0x0c0e18), 4);
    c.colour(hex(0x0c0e18));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Each branch holds its start and its end, as an offset from x and a height above the ground.
    // The first leaves the trunk at height 250 and ends 160 to the left at height 380.
    const std::array<std::array<double, 4>, 5> branches = {{{-5, 250, -160, 380},
                                                            {0, 300, 150, 420},
                                                            {-10, 350, -90, 470},
                                                            {5, 380, 80, 500},
                                                            {-8, 180, -130, 240}}};
    for (const auto& b : branches)
    {
        cairo_set_line_width(cr, 12 * size);
        cairo_move_to(cr, x + b[0] * size, ground - b[1] * size);
        cairo_curve_to(cr, x + b[2] * size * 0.4, ground - b[1] * size - 40 * size, x + b[2] * size * 0.8,
                       ground - b[3] * size + 30 * size, x + b[2] * size, ground - b[3] * size);
        cairo_stroke(cr);
    }
}

// A storybook caption under the picture.
void caption(const Canvas& c, const std::string& text, double alpha)
{
    if (alpha <= 0.0)
        return;
    // The text is painted into a group and faded as one image, so parts that engravedText lays
    // over each other don't show through.
    cairo_push_group(c.cr());
    engravedText(c, text, film::width / 2.0, 975, 50, cream, "EB Garamond", false);
    cairo_pop_group_to_source(c.cr());
    cairo_paint_with_alpha(c.cr(), alpha);
}

// A candle on a stool; y: the top of the candle.
void candleFlame(const Canvas& c, double x, double y, double flicker)
{
    cairo_t* cr = c.cr();
    // The caller's flicker runs between -1 and 1, so the glow's size varies from 480 to 560 and
    // the flame's tip stands 60 to 80 above y.
    c.glow(x, y - 40, 520 + 40 * flicker, candle, 0.22 + 0.05 * flicker);
    for (double side : {-1.0, 1.0})
    {
        cairo_move_to(cr, x + side * 70, y + 130);
        cairo_line_to(cr, x + side * 95, y + 380);
        outlinedStroke(c, hex(0x5a3820), 16, 26);
    }
    c.roundedRect(x - 120, y + 110, 240, 34, 8);
    c.fillAndOutline(walnut, 5);
    cairo_rectangle(cr, x - 18, y, 36, 110);
    c.fillAndOutline(hex(0xeee2c0), 4);
    cairo_move_to(cr, x, y - 70 - 10 * flicker);
    cairo_curve_to(cr, x + 22, y - 30, x + 14, y - 4, x, y - 4);
    cairo_curve_to(cr, x - 14, y - 4, x - 22, y - 30, x, y - 70 - 10 * flicker);
    c.fillAndOutline(sodium, 3);
}

// The still part of each scene, at full film size. They are kept for the whole film so that a
// frame only has to add what moves.
struct OpeningLayers
{
    Canvas night{film::width, film::height};
    Canvas house{film::width, film::height};
    Canvas doorstep{film::width, film::height};
    Canvas room{film::width, film::height};
};

void drawNight(const Canvas& c)
{
    Rng rng(101);
    paintNightSky(c, filmNight(760, 420, {1460, 250}, 95), rng);
    town(c, rng, 880);
    finishScene(c, 102);
}

void drawHouse(const Canvas& c)
{
    Rng rng(201);
    paintNightSky(c, filmNight(700, 300, {1560, 190}, 80), rng);
    tree(c, 1550, 830, 1.3);
    house(c, 800, 840, false, true);
    finishScene(c, 202);
}

// Closer on the house: the door open, the candle light pouring out onto the doorstep.
constexpr double doorstepScale = 2.0;
// The shift and the scale carry the house's ground line from 840 to 840 * 2 - 870 = 810, which is
// doorstepGround, and its centre from 800 to 660. If either changes, doorstepGround and the
// positions in sale must follow.
constexpr Pt doorstepShift{-940, -870};
constexpr double doorstepGround = 810;

void drawDoorstep(const Canvas& c)
{
    // The seed and the sky's settings are those of drawHouse, so the closer view keeps the same
    // night behind it.
    Rng rng(201);
    paintNightSky(c, filmNight(700, 300, {1560, 190}, 80), rng);
    cairo_save(c.cr());
    cairo_translate(c.cr(), doorstepShift.x, doorstepShift.y);
    cairo_scale(c.cr(), doorstepScale, doorstepScale);
    house(c, 800, 840, true, false);
    cairo_restore(c.cr());
    finishScene(c, 203);
}

// The sale on the doorstep, u from 0 to 1: the stranger holds out a purse, the father takes it;
// then the stranger carries Grethel off to the right while she cries and reaches back, and the
// father holds the purse up in the doorway.
void sale(const Canvas& c, double u)
{
    constexpr double fatherX = 700, strangerScale = 0.84, grethelScale = 0.42;
    constexpr double swoop = 0.45;
    // The scene lasts 3.5 seconds, so this part takes about 1.6. The purse is held out by u =
    // 0.18, the father's reach runs from 0.1 to 0.25, and the purse crosses from 0.22 to 0.38. The
    // values given to smooth go below 0 and above 1, so it has to hold at both ends.
    if (u < swoop)
    {
        const double offer = smooth(u / 0.18);
        const double take = smooth((u - 0.22) / 0.16);
        // The mother is painted before the father, so he covers her where they overlap.
        paintMotherPeeking(c, fatherX - 92, doorstepGround - 262, 0.7);
        const Pt father =
            paintFatherStanding(c, fatherX, doorstepGround - 4, 0.75, 0.7 * smooth((u - 0.1) / 0.15));
        cairo_save(c.cr());
        cairo_translate(c.cr(), 890, doorstepGround + 14);
        cairo_scale(c.cr(), grethelScale, grethelScale);
        fadingShadow(c, 0, 0, 120, 20);
        paintGrethelFigure(c, {0, 0, GrethelMood::Worried});
        cairo_restore(c.cr());
        const Pt stranger = paintStranger(c, 1140, doorstepGround + 24, strangerScale, {-1, 0, offer, false});
        // Both figures return a point, and the purse slides from the stranger's at take = 0 to the
        // father's at take = 1. It therefore has to be painted after them.
        paintPurse(c, stranger.x + (father.x - stranger.x) * take,
                   stranger.y + (father.y - stranger.y) * take, 46);
        return;
    }
    // Restarts at 0 when the exchange ends and reaches 1 at the end of the scene, while the
    // stranger goes from x = 1000 to 1820.
    const double away = (u - swoop) / (1 - swoop);
    paintMotherPeeking(c, fatherX - 92, doorstepGround - 262, 0.7);
    const Pt father = paintFatherStanding(c, fatherX, doorstepGround - 4, 0.75, 1.0);
    // The purse bobs between 4 and 16 above the father's point.
    paintPurse(c, father.x, father.y - 10 - 6 * std::sin(away * 18), 46);
    paintStranger(c, 1000 + 820 * away, doorstepGround + 24, strangerScale, {1, away * 16, 0, true});
}

void drawRoom(const Canvas& c)
{
    // Two gradients meet at y = 820, the foot of the wall; the slanting lines stop there too.
    c.verticalGradient(0, 0, film::width, 820, hex(0x120c10), hex(0x24161a));
    c.verticalGradient(0, 820, film::width, film::height - 820, hex(0x1e1412), hex(0x0a0706));
    c.colour(ink, 0.5);
    cairo_set_line_width(c.cr(), 3);
    for (int x = 40; x < film::width; x += 130)
    {
        cairo_move_to(c.cr(), x, 0);
        cairo_line_to(c.cr(), x + 6, 820);
    }
    cairo_stroke(c.cr());
    finishScene(c, 301);
}

// One picture of the opening at time t.
void openingFrame(const Canvas& c, const OpeningLayers& layers, double t, const Words& words)
{
    struct Scene
    {
        double start;
        double end;
        const char* text;
    };
    // Neighbours overlap: the second scene starts at 2.2, before the first ends at 2.6. The order
    // must match the cases of the switch below, and the last end is the length of the film.
    const std::array<Scene, 4> scenes = {{
        {0.2, 2.6, text::pictures::onceUponATime},
        {2.2, 4.8, text::pictures::crookedHouse},
        {4.4, 7.9, text::pictures::soldThatNight},
        {7.5, 10.0, text::pictures::wokeUpTied},
    }};
    // The same canvas serves for every frame, so the previous picture has to be covered first.
    c.fillAll(black);
    // Scenes are painted in order, so the incoming picture fades in over the outgoing one.
    for (std::size_t i = 0; i < scenes.size(); ++i)
    {
        const Scene& s = scenes[i];
        // The story comes out of black, and each picture melts into the next.
        const double alpha = shown(t, s.start, s.end + (i == 3 ? 0.0 : 0.4), 0.45);
        if (alpha <= 0.0)
            continue;
        // u passes 1 while a scene lingers for its extra 0.4 seconds: the first reaches about 1.17
        // at t = 3.0. The zoom and the clouds thus keep moving during the melt.
        const double u = (t - s.start) / (s.end - s.start);
        // Backdrop, figures and caption are gathered in one group, so a single alpha fades the
        // whole scene.
        cairo_push_group(c.cr());
        switch (i)
        {
        case 0:
            paintLayer(c, layers.night, 1.0, 1.0 + 0.03 * u);
            cloud(c, 1700 - 260 * u, 260, 0.9, 0.55);
            cloud(c, 400 - 120 * u, 150, 0.7, 0.35);
            break;
        case 1: paintLayer(c, layers.house, 1.0, 1.0 + 0.05 * u); break;
        case 2:
            paintLayer(c, layers.doorstep);
            // Clamped because u can pass 1 here, which would carry the stranger beyond his last
            // position.
            sale(c, std::clamp(u, 0.0, 1.0));
            break;
        default:
            paintLayer(c, layers.room);
            candleFlame(c, 1450, 640, std::sin(t * 23) * 0.5 + std::sin(t * 37) * 0.5);
            // The last argument is 1 for u between 0.42 and 0.48, about 0.15 seconds around t =
            // 8.6, and 0 otherwise.
            paintHanselInFilm(c, 860, 1010, 1.55, std::fabs(u - 0.45) < 0.03 ? 1.0 : 0.0);
            c.vignette(0.5);
            break;
        }
        // The caption comes 0.35 seconds after its picture and ends 0.1 before the scene's end.
        // Its fade is multiplied by the scene's, since it is painted inside that group.
        caption(c, words(s.text), shown(t, s.start + 0.35, s.end - 0.1, 0.35));
        cairo_pop_group_to_source(c.cr());
        cairo_paint_with_alpha(c.cr(), alpha);
    }
}

void writeOpening(const std::string& path, const Words& words)
{
    constexpr double seconds = 10.0;
    // The backdrops must be filled before the loop, which only reads them.
    OpeningLayers layers;
    drawNight(layers.night);
    drawHouse(layers.house);
    drawDoorstep(layers.doorstep);
    drawRoom(layers.room);
    const AudioClip music = theme(seconds, 1, false);
    VideoWriter video(path, film::width, film::height, film::framesPerSecond, music);
    Canvas picture(film::width, film::height);
    // Frames run from t = 0 to just under 10 seconds, the length also given to the music.
    for (int frame = 0; frame < seconds * film::framesPerSecond; ++frame)
    {
        openingFrame(picture, layers, static_cast<double>(frame) / film::framesPerSecond, words);
        video.addFrame(picture);
    }
    video.finish();
}
} // namespace

void addOpeningFilm(Generator& generator)
{
    generator.addWorded(resource::file::openingFilm, writeOpening);
}
