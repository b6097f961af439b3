#include "data/Layout.h"
#include "data/Resources.h"
#include "resources/ResourcePath.h"

#include <SFML/Graphics/Image.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// Her palette: flaxen hair, a blue pinafore, a white bib, light skin.
struct Shade
{
    const char* name;
    int r, g, b;
};
constexpr Shade hair{"hair", 0xf8, 0xdc, 0x6e};
constexpr Shade palette[] = {
    hair, {"pinafore", 0x3f, 0x6f, 0xd0}, {"bib", 0xf2, 0xf2, 0xf2}, {"skin", 0xf3, 0xc9, 0xa2}};

// Whether a pixel shows the shade, darkened or not by the room's vignette and its grain.
bool shows(const sf::Color& pixel, const Shade& shade)
{
    if (pixel.a < 200)
        return false;
    const double light = double(pixel.r + pixel.g + pixel.b) / (shade.r + shade.g + shade.b);
    if (light < 0.75 || light > 1.1)
        return false;
    return std::abs(pixel.r - light * shade.r) < 18 && std::abs(pixel.g - light * shade.g) < 18 &&
           std::abs(pixel.b - light * shade.b) < 18;
}

// A picture of her, or the part of one where she is.
struct Portrait
{
    const char* what;
    const char* gamePath;
    sf::IntRect part;
};

sf::Image load(const Portrait& portrait)
{
    sf::Image image;
    EXPECT_TRUE(image.loadFromFile(ResourcePath::resolve(portrait.gamePath))) << portrait.gamePath;
    return image;
}

sf::IntRect whole(const sf::Image& image, const Portrait& portrait)
{
    if (portrait.part.width > 0)
        return portrait.part;
    return {0, 0, static_cast<int>(image.getSize().x), static_cast<int>(image.getSize().y)};
}

// The silhouette of her hair, plaits included, on a coarse grid over its bounds: a cell counts when
// hair covers a quarter of it.
constexpr int columns = 6;
constexpr int rows = 8;
using Silhouette = std::array<std::array<bool, columns>, rows>;

Silhouette hairOf(const sf::Image& image, sf::IntRect part)
{
    const auto isHair = [&](int x, int y)
    {
        return part.contains(x, y) &&
               shows(image.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y)), hair);
    };
    // Its bounds, from the pixels whose neighbours are all hair too: a stray pixel of a frame's
    // gilding does not stretch them.
    int left = part.left + part.width, top = part.top + part.height, right = part.left, bottom = part.top;
    for (int y = part.top; y < part.top + part.height; ++y)
        for (int x = part.left; x < part.left + part.width; ++x)
            if (isHair(x, y) && isHair(x - 1, y) && isHair(x + 1, y) && isHair(x, y - 1) && isHair(x, y + 1))
            {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
    Silhouette cells{};
    if (right <= left || bottom <= top)
        return cells;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
        {
            const int x0 = left + (right - left) * column / columns;
            const int x1 = std::max(x0 + 1, left + (right - left) * (column + 1) / columns);
            const int y0 = top + (bottom - top) * row / rows;
            const int y1 = std::max(y0 + 1, top + (bottom - top) * (row + 1) / rows);
            int covered = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    covered += isHair(x, y);
            cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
                covered * 4 >= (x1 - x0) * (y1 - y0);
        }
    return cells;
}

// How much of two silhouettes is one: the cells both cover over the cells either covers.
double overlap(const Silhouette& a, const Silhouette& b)
{
    int both = 0, either = 0;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
        {
            both += a[row][column] && b[row][column];
            either += a[row][column] || b[row][column];
        }
    return either == 0 ? 0 : double(both) / either;
}

std::string drawn(const Silhouette& cells)
{
    std::ostringstream out;
    for (const auto& row : cells)
    {
        out << "\n    ";
        for (const bool cell : row)
            out << (cell ? '#' : '.');
    }
    return out.str();
}

const layout::cabaret::Zone cage = layout::cabaret::grethel;

// Her speaker icon first: the others are held up to it.
const Portrait portraits[] = {
    {"her icon", "../Resources/_Game/Textures/Icon/Gretel.png", {30, 22, 140, 164}},
    {"her picture in the bag", "../Resources/_Game/Textures/Items/Grethel.png", {}},
    {"her ride on the motorbike", resource::file::grethelOnBike, {}},
    {"her birdcage", resource::file::grethelCaged, {}},
    {"the bar before the bears are out",
     resource::file::bar,
     {static_cast<int>(cage.left), static_cast<int>(cage.top), static_cast<int>(cage.width),
      static_cast<int>(cage.height)}},
};
} // namespace

// One girl in every picture of her: the same hair, pinafore, bib and skin, and the same hair, its
// fringe and plaits, whatever her size or pose.
TEST(GrethelLikeness, EveryPictureOfHerSharesHerPaletteAndHerHair)
{
    std::vector<sf::Image> images;
    for (const Portrait& portrait : portraits)
        images.push_back(load(portrait));
    const Silhouette reference = hairOf(images[0], whole(images[0], portraits[0]));
    for (std::size_t i = 0; i < images.size(); ++i)
    {
        const sf::Image& image = images[i];
        const sf::IntRect part = whole(image, portraits[i]);
        int hairPixels = 0;
        for (const Shade& shade : palette)
        {
            int count = 0;
            for (int y = part.top; y < part.top + part.height; ++y)
                for (int x = part.left; x < part.left + part.width; ++x)
                    count += shows(image.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y)), shade);
            if (&shade == &palette[0])
                hairPixels = count;
            EXPECT_GE(count, 60) << portraits[i].what << " shows too little of her " << shade.name;
        }
        const Silhouette cells = hairOf(image, part);
        const double likeness = overlap(cells, reference);
        EXPECT_GE(likeness, 0.7) << portraits[i].what << ": her hair (" << hairPixels << " pixels)"
                                 << drawn(cells) << "\n  against her icon's" << drawn(reference);
    }
}
