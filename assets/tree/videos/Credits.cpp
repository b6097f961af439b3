/*
 * Makes the twenty-second credits film. writeCredits paints the sky and a tall column of text once
 * each, then builds every frame by laying down the sky and showing the column through a fixed
 * mask, at a height that depends on the time. The credits table drives both the column's height
 * and its drawing, and lineHeight keeps the two in step. The music is made first, for the same
 * length, because the video writer takes it when it is opened.
 */
#include "tree/Tree.h"

#include "data/Texts.h"

#include "kit/Plate.h"
#include "kit/VideoWriter.h"
#include "painters/NightSky.h"
#include "tree/videos/Film.h"

#include <algorithm>
#include <string>

// The credits ("Crédits.mp4"): everything rolls up over the sleeping town.
namespace
{
using palette::black;
using palette::cream;
using palette::mist;
using palette::sodium;

enum class Style
{
    Title,
    Heading,
    Line,
    Small,
    Gap
};

struct CreditLine
{
    Style style;
    const char* text;
};

// Rows appear from top to bottom in this order. The last one has to stay a Heading, because
// creditsFrame uses that style's height to find where the roll stops. N_ only marks a text for
// translation; the lookup happens in drawColumn.
const CreditLine credits[] = {
    {Style::Title, "Vessane"},
    {Style::Small, N_("Un conte de la nuit")},
    {Style::Gap, ""},
    {Style::Heading, N_("L'équipe")},
    {Style::Line, N_("Direction artistique et programmation : l'équipe Vessane")},
    {Style::Line, N_("Scénario et dialogues : l'équipe Vessane")},
    {Style::Line, N_("Dessins, animations et vidéos : l'équipe Vessane")},
    {Style::Line, N_("Musique et bruitages : l'équipe Vessane")},
    {Style::Gap, ""},
    {Style::Heading, N_("Fait avec des logiciels libres")},
    {Style::Line, N_("SFML — licence zlib/png")},
    {Style::Line, N_("FFmpeg — LGPL 2.1 ou ultérieure")},
    {Style::Line, N_("cairo — LGPL 2.1 ou MPL 1.1")},
    {Style::Line, N_("OpenAL Soft — LGPL 2 ou ultérieure")},
    {Style::Line, N_("libogg et libvorbis — licence BSD")},
    {Style::Line, N_("x264, pour encoder les vidéos — GPL 2 ou ultérieure")},
    {Style::Line, N_("eSpeak NG, pour lire les textes à voix haute — GPL 3 ou ultérieure")},
    {Style::Line, N_("GoogleTest — licence BSD à 3 clauses")},
    {Style::Line, N_("Google Benchmark — licence Apache 2.0")},
    {Style::Gap, ""},
    {Style::Heading, N_("Polices")},
    {Style::Line, N_("EB Garamond, de Georg Duffner — SIL Open Font License 1.1")},
    {Style::Line, N_("Goudy Bookletter 1911, de Barry Schwartz — domaine public")},
    {Style::Gap, ""},
    {Style::Small, N_("Merci à celles et ceux qui écrivent ces logiciels et les partagent.")},
    {Style::Gap, ""},
    {Style::Gap, ""},
    {Style::Heading, N_("Merci d'avoir joué !")},
};

// The height of a row's slot in pixels, not the size of its letters. Changing one moves the rows
// below it and lengthens the column.
double lineHeight(Style style)
{
    switch (style)
    {
    case Style::Title: return 230;
    case Style::Heading: return 110;
    case Style::Line: return 68;
    case Style::Small: return 60;
    case Style::Gap: return 80;
    }
    return 0;
}

double columnHeight()
{
    double total = 0;
    for (const CreditLine& line : credits)
        total += lineHeight(line.style);
    return total;
}

// The whole roll, drawn once on a tall transparent column.
void drawColumn(const Canvas& c, const Words& words)
{
    double y = 0;
    for (const CreditLine& line : credits)
    {
        // Text is centred in its slot: the title fills 0 to 230 and is centred at 115, and the
        // small line after it fills 230 to 290 and is centred at 260.
        const double centre = y + lineHeight(line.style) / 2;
        switch (line.style)
        {
        case Style::Title:
            engravedText(c, words(line.text), film::width / 2.0, centre, 190, cream, "Goudy Bookletter 1911",
                         false);
            break;
        case Style::Heading:
            engravedText(c, words(line.text), film::width / 2.0, centre + 10, 58, sodium);
            break;
        case Style::Line:
            engravedText(c, words(line.text), film::width / 2.0, centre, 42, cream, "EB Garamond", false);
            break;
        case Style::Small:
            engravedText(c, words(line.text), film::width / 2.0, centre, 34, mist, "EB Garamond", false);
            break;
        case Style::Gap: break;
        }
        y += lineHeight(line.style);
    }
}

void drawCreditsSky(const Canvas& c)
{
    Rng rng(401);
    // The sky and the town take the same rng one after the other, so the order of these calls
    // affects the picture.
    paintNightSky(c, filmNight(820, 520, {1660, 170}, 70), rng);
    town(c, rng, 990, 0.55);
    // A darker page down the middle, where the names roll.
    cairo_pattern_t* page = cairo_pattern_create_linear(0, 0, film::width, 0);
    // The shade is clear up to 12% of the width, reaches 35% opacity between 30% and 70%, and is
    // clear again from 88%.
    cairo_pattern_add_color_stop_rgba(page, 0.12, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(page, 0.3, 0, 0, 0.02, 0.35);
    cairo_pattern_add_color_stop_rgba(page, 0.7, 0, 0, 0.02, 0.35);
    cairo_pattern_add_color_stop_rgba(page, 0.88, 0, 0, 0, 0);
    cairo_set_source(c.cr(), page);
    cairo_paint(c.cr());
    cairo_pattern_destroy(page);
    finishScene(c, 402);
}

void creditsFrame(const Canvas& c, const Canvas& sky, const Canvas& column, double t, double seconds)
{
    // The roll climbs from below the screen until its last line rests in the middle.
    const double rest = film::height / 2.0 - (column.height() - lineHeight(Style::Heading) / 2);
    // With the present table the column is 2290 high, so the last heading's slot is centred 2235
    // below its top. Stopping at height / 2 - 2235 puts that centre in the middle of the screen.
    const double travel = film::height - rest;
    const double rollTime = seconds - 3.5;
    // The climb takes 16.5 of the 20 seconds; min then holds the roll still for the last 3.5.
    const double top = film::height - travel * std::min(1.0, t / rollTime);
    paintLayer(c, sky);
    cairo_t* cr = c.cr();
    cairo_pattern_t* edges = cairo_pattern_create_linear(0, 0, 0, film::height);
    // Only the alpha of this gradient matters, as it serves as a mask. It stays fixed to the
    // screen while the column moves, so rows fade in between 86% and 74% of the height and fade
    // out between 20% and 6%.
    cairo_pattern_add_color_stop_rgba(edges, 0.06, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(edges, 0.2, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(edges, 0.74, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(edges, 0.86, 0, 0, 0, 0);
    cairo_set_source_surface(cr, column.surface(), 0, top);
    // top is usually fractional, so the column is sampled between its pixel rows to keep the climb
    // smooth.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_mask(cr, edges);
    cairo_pattern_destroy(edges);
    // Out of black at the start, back to black at the end.
    const double dark = 1.0 - shown(t, 0.0, seconds, 0.8);
    if (dark > 0.0)
    {
        c.colour(black, dark);
        cairo_paint(cr);
    }
}

void writeCredits(const std::string& path, const Words& words)
{
    constexpr double seconds = 20.0;
    Canvas sky(film::width, film::height);
    drawCreditsSky(sky);
    const Canvas column(film::width, static_cast<int>(columnHeight()));
    drawColumn(column, words);
    const AudioClip music = theme(seconds, 2, true);
    VideoWriter video(path, film::width, film::height, film::framesPerSecond, music);
    Canvas picture(film::width, film::height);
    // Time comes from the frame number rather than a running sum, so rounding errors don't build
    // up.
    for (int frame = 0; frame < seconds * film::framesPerSecond; ++frame)
    {
        creditsFrame(picture, sky, column, static_cast<double>(frame) / film::framesPerSecond, seconds);
        video.addFrame(picture);
    }
    video.finish();
}
} // namespace

void addCreditsFilm(Generator& generator)
{
    generator.addWorded(resource::file::creditsFilm, writeCredits);
}
