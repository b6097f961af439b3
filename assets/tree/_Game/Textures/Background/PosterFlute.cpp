/*
 * Paints a concert poster in two states and writes them as the frames of one sheet. Paper,
 * lettering and printed figures are the same in both, and a flag then chooses between the taped
 * flute and the mark it leaves. The two states share their geometry, so when the frame changes the
 * mark appears exactly where the flute was.
 */
#include "tree/Tree.h"

#include "data/Texts.h"

#include "kit/Paint.h"
#include "kit/Sheet.h"

#include "data/Layout.h"

#include <string>

// The concert poster of the third crossing ("poster-flute.png"): with the real flute taped on it,
// then without it.
namespace
{
namespace streets = layout::streets;

using palette::ink;
using palette::slateGrey;

void flute(const Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    // From here the flute lies along the x axis with its middle at (0, 0). The turn of -0.62
    // radians raises the right end, because y grows downwards: the ends land near (137, 64) and
    // (13, 152).
    cairo_translate(cr, 75, 108);
    cairo_rotate(cr, -0.62);
    canvas.roundedRect(-76, -7, 152, 14, 6);
    fillShaded(canvas, {0, -7}, hex(0xf4f4fc), {0, 7}, hex(0x7a8294), 3);
    for (int i = 0; i < 6; ++i)
        canvas.ellipse(-40 + i * 15, 0, 3, 3), fillFlat(canvas, ink, 0);
    canvas.ellipse(-60, 0, 4, 3);
    fillFlat(canvas, ink, 0);
    cairo_rectangle(cr, -74, -8, 10, 16);
    fillFlat(canvas, hex(0xd8b040), 2);
    cairo_rectangle(cr, 64, -8, 10, 16);
    fillFlat(canvas, hex(0xd8b040), 2);
    cairo_restore(cr);
}

void tapes(const Canvas& canvas, bool torn)
{
    cairo_t* cr = canvas.cr();
    for (Pt p : {Pt{34, 150}, Pt{116, 64}})
    {
        cairo_save(cr);
        cairo_translate(cr, p.x, p.y);
        // The strips cross the flute almost at a right angle: 0.9 + 0.62 = 1.52 radians.
        cairo_rotate(cr, 0.9);
        // Torn strips keep the length of 40 but only half the width, 8 instead of 16, around the
        // same centre.
        cairo_rectangle(cr, -20, torn ? -4 : -8, 40, torn ? 8 : 16);
        canvas.colour(hex(0xf0e8c0), 0.75);
        cairo_fill_preserve(cr);
        canvas.colour(ink, 0.5);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

void paintPoster(const Canvas& canvas, bool withFlute, const Words& words)
{
    cairo_t* cr = canvas.cr();
    // Held as doubles so that w / 2 keeps a half and the values can stand inside the braces below
    // without a narrowing error.
    const double w = streets::posterFrameWidth, h = streets::posterFrameHeight;
    // The paper's outline stays a few pixels inside the frame, clear of the other frame.
    cairo_rectangle(cr, 4.5, 4.5, w - 9, h - 9);
    fillShaded(canvas, {0, 0}, hex(0xe8dcc0), {w, h}, hex(0xa8987a), 3);
    cairo_rectangle(cr, 12, 12, w - 24, 44);
    fillFlat(canvas, hex(0x7a1a2a), 0);
    canvas.text(words(text::pictures::concert), w / 2, 30, 24, hex(0xf8eed8), true, "EB Garamond", true);
    canvas.text(words(text::pictures::ofFlute), w / 2, 48, 16, hex(0xf8eed8), true, "EB Garamond", false);
    // A printed piper with rats dancing behind him.
    canvas.ellipse(w / 2, 104, 34, 34);
    fillFlat(canvas, hex(0x2a2a3a), 0);
    polygon(cr, {{w / 2 - 14, 128}, {w / 2 + 14, 128}, {w / 2 + 24, 152}, {w / 2 - 24, 152}});
    fillFlat(canvas, hex(0x2a2a3a), 0);
    for (int i = 0; i < 3; ++i)
    {
        canvas.ellipse(30 + i * 45, 160, 10, 5);
        fillFlat(canvas, slateGrey, 0);
    }
    canvas.text(words(text::pictures::concertPlace), w / 2, h - 14, 11, hex(0x3a2a2a), true);
    if (withFlute)
    {
        flute(canvas);
        tapes(canvas, false);
    }
    else
    {
        // Where the flute was: a clean, paler stripe and torn tape ends.
        cairo_save(cr);
        // Shift, turn and rectangle repeat those in flute(); change them in both places or the
        // stripe no longer matches.
        cairo_translate(cr, 75, 108);
        cairo_rotate(cr, -0.62);
        canvas.roundedRect(-76, -7, 152, 14, 6);
        canvas.colour(hex(0xf8f0dc), 0.7);
        cairo_fill(cr);
        cairo_restore(cr);
        tapes(canvas, true);
    }
    // Applied after the branch, so the grain also lies over the flute and the tape.
    canvas.grain(11, 0.05);
}
} // namespace

void addFlutePoster(Generator& generator)
{
    generator.addWorded(resource::file::flutePoster,
                        [](const std::string& p, const Words& words)
                        {
                            writeSheet(p, {streets::posterStrip},
                                       [&words](const Canvas& c, std::size_t, int f)
                                       { paintPoster(c, f == streets::posterWithFlute, words); });
                        });
}
