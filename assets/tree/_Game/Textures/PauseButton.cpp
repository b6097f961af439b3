/*
 * Paints two upright bars on a night plate and registers the writer, at the inventory button's
 * size.
 */
#include "tree/Tree.h"

#include "kit/Paint.h"
#include "kit/Plate.h"

#include "data/Layout.h"

#include <string>

// The pause button of the top-right corner.
namespace
{
namespace lf = layout::frame;

using palette::cream;
using palette::ink;

void pauseButton(const Canvas& c)
{
    drawPlate(c, 0, 0, c.width(), c.height(), nightPlate());
    // The bars span 25 to 34 and 41 to 50, fixed numbers that do not follow the button's size.
    for (const double x : {25.0, 41.0})
    {
        c.roundedRect(x, 15, 9, 26, 3);
        c.fillAndOutline(cream, 2.5, ink);
    }
}
} // namespace

void addPauseButton(Generator& generator)
{
    generator.add(resource::picture::pauseButton, [](const std::string& p)
                  { writePicture(p, lf::inventoryButtonWidth, lf::inventoryButtonHeight, pauseButton); });
}
