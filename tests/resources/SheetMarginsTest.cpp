#include "ResourceManifest.h"

#include "resources/ResourcePath.h"

#include <SFML/Graphics/Image.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

namespace
{
// Every drawing stays this far inside its cell, so that nothing is cut at the cell's edge and
// nothing of one frame shows in the next.
constexpr int margin = 3;

// Whether a pixel shows something: any opacity on a transparent sheet; anything lighter than the
// room's black (and the grain on it) on the trap room's sheet.
bool drawn(const sf::Color& pixel, bool blackGround)
{
    if (!blackGround)
        return pixel.a != 0;
    return std::max({pixel.r, pixel.g, pixel.b}) > 10;
}

// What of one frame lies within its margin: the sides it comes near and how near, or "".
std::string marginFault(const sf::Image& sheet, const layout::SheetRow& row, int frame, bool blackGround)
{
    const int left = frame * row.frameWidth;
    // The nearest drawn pixel to each side: left, top, right, bottom.
    int nearest[4] = {margin, margin, margin, margin};
    for (int y = 0; y < row.frameHeight; ++y)
        for (int x = 0; x < row.frameWidth; ++x)
        {
            const bool edge =
                x < margin || y < margin || x >= row.frameWidth - margin || y >= row.frameHeight - margin;
            if (!edge ||
                !drawn(sheet.getPixel(static_cast<unsigned>(left + x), static_cast<unsigned>(row.top + y)),
                       blackGround))
                continue;
            nearest[0] = std::min(nearest[0], x);
            nearest[1] = std::min(nearest[1], y);
            nearest[2] = std::min(nearest[2], row.frameWidth - 1 - x);
            nearest[3] = std::min(nearest[3], row.frameHeight - 1 - y);
        }
    static const char* const sides[4] = {"left", "top", "right", "bottom"};
    std::ostringstream fault;
    for (int side = 0; side < 4; ++side)
        if (nearest[side] < margin)
            fault << " " << sides[side] << " (" << nearest[side] << " px)";
    return fault.str();
}
} // namespace

// Every frame of every sheet keeps its drawing a margin inside its cell on every side: an axe,
// a fan, a tail or a rope that reaches the edge is cut flat on screen, or shows in the next frame.
TEST(SheetMargins, EveryFrameKeepsItsDrawingInsideItsCell)
{
    std::ostringstream report;
    int faults = 0;
    for (const SheetEntry& entry : sheetManifest())
    {
        sf::Image sheet;
        ASSERT_TRUE(sheet.loadFromFile(ResourcePath::binaryFolder() + "/../Resources/" + entry.path))
            << entry.path;
        for (std::size_t r = 0; r < entry.rows.size(); ++r)
        {
            const layout::SheetRow& row = entry.rows[r];
            ASSERT_GE(sheet.getSize().x, static_cast<unsigned>(row.frameWidth * row.frames)) << entry.path;
            ASSERT_GE(sheet.getSize().y, static_cast<unsigned>(row.top + row.frameHeight)) << entry.path;
            for (int f = 0; f < row.frames; ++f)
            {
                const std::string fault = marginFault(sheet, row, f, entry.blackGround);
                if (fault.empty())
                    continue;
                ++faults;
                report << "\n  " << entry.path << " row " << r << " frame " << f << ":" << fault;
            }
        }
    }
    EXPECT_EQ(faults, 0) << "frames drawn within " << margin << " px of their cell's edge:" << report.str();
}
