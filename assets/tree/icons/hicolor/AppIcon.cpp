#include "tree/Tree.h"

#include "painters/Hansel.h"
#include "painters/NightSky.h"

#include <string>

// The game's icon for the desktop's menus, in the hicolor theme at each of its usual sizes and in
// shapes for any size, and on the game's own window: Hansel's worried face under the moon, on a
// tile of the menu's night with a brass rim.

namespace
{
// The icon is drawn on a square of this many units, the speaker icon's own size.
constexpr double units = 200;
constexpr double rim = 6;
constexpr double corner = 40;

void paintAppIcon(const Canvas& c)
{
    cairo_t* cr = c.cr();
    cairo_scale(cr, c.width() / units, c.height() / units);
    const Moon moon = menuMoon(154, 50, 22, 2.2);
    const NightSky night = menuNight(units, 0, 0, 0, moon);
    cairo_save(cr);
    c.roundedRect(rim / 2, rim / 2, units - rim, units - rim, corner);
    cairo_clip(cr);
    c.verticalGradient(0, 0, units, units, night.top, night.atHorizon);
    paintMoon(c, moon);
    hanselIcon().paint(c);
    cairo_restore(cr);
    c.roundedRect(rim / 2, rim / 2, units - rim, units - rim, corner);
    // The rim: brass, outlined so that it reads on a light panel and on a dark one.
    cairo_set_line_width(cr, rim + 4);
    c.colour(palette::ink);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, rim);
    c.colour(palette::frameBrass);
    cairo_stroke(cr);
}

// The icon in pixels, a square of that side.
Generator::Writer pictureOfSide(unsigned side)
{
    const int size = static_cast<int>(side);
    return [size](const std::string& path) { writePicture(path, size, size, paintAppIcon); };
}
} // namespace

void addAppIcon(Generator& generator)
{
    for (const resource::Resource& icon : resource::rowsOf(resource::Catalogue::desktopIcons))
    {
        if (icon.bound)
            generator.add(icon.path, pictureOfSide(icon.bound->width));
        else
            generator.add(icon.path,
                          [](const std::string& path) {
                              writeScalablePicture(path, static_cast<int>(units), static_cast<int>(units),
                                                   paintAppIcon);
                          });
    }
    generator.add(resource::file::windowIcon,
                  pictureOfSide(resource::find(resource::file::windowIcon)->bound->width));
}
