#include "tree/Tree.h"

#include "kit/Plate.h"
#include "painters/NightSky.h"

#include <string>

// The picture shown while the game loads.
namespace
{
using palette::cream;

void writeLoadingPicture(const std::string& path)
{
    const Canvas c(640, 200);
    paintMoon(c, menuMoon(90, 100, 42, 2.1));
    engravedText(c, "Chargement…", 370, 100, 76, cream, "EB Garamond", false);
    c.writePng(path);
}
} // namespace

void addLoadingPicture(Generator& generator)
{
    generator.add(resource::picture::loadingScreen, writeLoadingPicture);
}
