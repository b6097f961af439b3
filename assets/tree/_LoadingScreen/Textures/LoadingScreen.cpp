/*
 * Writes a 640 by 200 picture with the moon at the left and the loading text beside it, both at
 * half height, registered through addWorded because the text comes from Words.
 */
#include "tree/Tree.h"

#include "data/Texts.h"

#include "kit/Plate.h"
#include "painters/NightSky.h"

#include <string>

// The picture shown while the game loads.
namespace
{
using palette::cream;

void writeLoadingPicture(const std::string& path, const Words& words)
{
    const Canvas c(640, 200);
    paintMoon(c, menuMoon(90, 100, 42, 2.1));
    engravedText(c, words(text::pictures::loading), 370, 100, 76, cream, "EB Garamond", false);
    c.writePng(path);
}
} // namespace

void addLoadingPicture(Generator& generator)
{
    generator.addWorded(resource::picture::loadingScreen, writeLoadingPicture);
}
