#include "tree/Tree.h"

#include "kit/Sheet.h"
#include "painters/Piper.h"

#include "data/Layout.h"

#include <cmath>
#include <string>

// The piper's sheet ("Joueur de flute.png"): idle and shaking his fist in the first row, playing
// his flute in the second.
namespace
{
namespace streets = layout::streets;

void writePiper(const std::string& path)
{
    writeSheet(path, {streets::piperIdle, streets::piperPlaying},
               [](const Canvas& c, std::size_t row, int n)
               {
                   PiperPose pose;
                   pose.playing = row == 1;
                   if (pose.playing)
                   {
                       pose.sway = std::sin(n * 2 * M_PI / 8);
                       pose.fingers = n;
                       pose.notes = n / 8.0;
                   }
                   else
                   {
                       static constexpr double look[] = {0, -0.8, -0.8, 0, 0.8, 0.8};
                       static constexpr double fist[] = {0, 0.2, 1, 0.3, 0.9, 0.1};
                       pose.look = look[n];
                       pose.fist = fist[n];
                       pose.sway = n % 3 == 1 ? -0.5 : (n % 3 == 2 ? 0.5 : 0.0);
                   }
                   // A little smaller than his portrait, about a point above his shoes, so that
                   // his hat, his notes and his sack keep clear of the frame's edges.
                   cairo_translate(c.cr(), 213.5, 420.5);
                   cairo_scale(c.cr(), 0.96, 0.96);
                   cairo_translate(c.cr(), -213.5, -420.5);
                   paintPiper(c, pose);
               });
}
} // namespace

void addPiperSheet(Generator& generator)
{
    generator.add(speaker::rows[speaker::piper].sheet, writePiper);
}
