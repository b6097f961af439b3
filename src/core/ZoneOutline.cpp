#include "core/ZoneOutline.h"

#include "data/Layout.h"

#include <algorithm>
#include <cstdint>

namespace
{
// The zone's pixels as a grid over the rectangle that holds them all, one row after another.
struct Grid
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> cells;

    bool at(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < width && y < height &&
               cells[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                     static_cast<std::size_t>(x)];
    }
};

Grid gridOf(const sf::Image& mask, sf::Color colour)
{
    const sf::Vector2u size = mask.getSize();
    const std::uint8_t* pixels = mask.getPixelsPtr();
    const int width = static_cast<int>(size.x);
    const int height = static_cast<int>(size.y);
    // Compared byte by byte where they lie: SFML's comparison of colours is a call of its
    // library's, and a mask has two million pixels to compare for each zone.
    auto painted = [&](int x, int y)
    {
        const std::uint8_t* p =
            pixels + (static_cast<std::size_t>(y) * size.x + static_cast<std::size_t>(x)) * 4;
        return p[0] == colour.r && p[1] == colour.g && p[2] == colour.b && p[3] == colour.a;
    };
    int left = width;
    int top = height;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (painted(x, y))
            {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    Grid grid;
    if (right < 0)
        return grid;
    grid.left = left;
    grid.top = top;
    grid.width = right - left + 1;
    grid.height = bottom - top + 1;
    grid.cells.resize(static_cast<std::size_t>(grid.width) * static_cast<std::size_t>(grid.height));
    for (int y = 0; y < grid.height; ++y)
        for (int x = 0; x < grid.width; ++x)
            grid.cells[static_cast<std::size_t>(y) * static_cast<std::size_t>(grid.width) +
                       static_cast<std::size_t>(x)] = painted(left + x, top + y);
    return grid;
}
} // namespace

ZoneOutline::ZoneOutline(const sf::Image& mask, sf::Color colour)
{
    const Grid grid = gridOf(mask, colour);
    if (grid.cells.empty())
        return;
    const sf::Vector2u size = mask.getSize();
    const float scaleX = static_cast<float>(layout::viewWidth) / static_cast<float>(size.x);
    const float scaleY = static_cast<float>(layout::viewHeight) / static_cast<float>(size.y);
    auto view = [&](int x, int y)
    {
        return sf::Vector2f(static_cast<float>(grid.left + x) * scaleX,
                            static_cast<float>(grid.top + y) * scaleY);
    };
    // Each run of pixels whose side borders the outside is one straight edge: the tops and
    // bottoms row by row, the left and right sides column by column.
    for (const int side : {-1, 1})
    {
        for (int y = 0; y < grid.height; ++y)
            for (int x = 0; x < grid.width;)
            {
                const auto edge = [&](int at) { return grid.at(at, y) && !grid.at(at, y + side); };
                if (!edge(x))
                {
                    ++x;
                    continue;
                }
                const int start = x;
                while (x < grid.width && edge(x))
                    ++x;
                const int line = side < 0 ? y : y + 1;
                edges.push_back(view(start, line));
                edges.push_back(view(x, line));
            }
        for (int x = 0; x < grid.width; ++x)
            for (int y = 0; y < grid.height;)
            {
                const auto edge = [&](int at) { return grid.at(x, at) && !grid.at(x + side, at); };
                if (!edge(y))
                {
                    ++y;
                    continue;
                }
                const int start = y;
                while (y < grid.height && edge(y))
                    ++y;
                const int line = side < 0 ? x : x + 1;
                edges.push_back(view(line, start));
                edges.push_back(view(line, y));
            }
    }
    const sf::Vector2f corner = view(0, 0);
    bounds = {corner, view(grid.width, grid.height) - corner};

    // The pixel farthest from the zone's edges along its row and its column, each counted as
    // the shorter way out.
    const auto cell = [&](int x, int y) {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(grid.width) +
               static_cast<std::size_t>(x);
    };
    std::vector<int> up(grid.cells.size(), 0);
    std::vector<int> down(grid.cells.size(), 0);
    for (int y = 0; y < grid.height; ++y)
        for (int x = 0; x < grid.width; ++x)
            if (grid.at(x, y))
                up[cell(x, y)] = y > 0 ? up[cell(x, y - 1)] + 1 : 1;
    for (int y = grid.height - 1; y >= 0; --y)
        for (int x = 0; x < grid.width; ++x)
            if (grid.at(x, y))
                down[cell(x, y)] = y + 1 < grid.height ? down[cell(x, y + 1)] + 1 : 1;
    int best = -1;
    for (int y = 0; y < grid.height; ++y)
        for (int x = 0; x < grid.width;)
        {
            if (!grid.at(x, y))
            {
                ++x;
                continue;
            }
            const int start = x;
            while (x < grid.width && grid.at(x, y))
                ++x;
            for (int at = start; at < x; ++at)
            {
                const int depth = std::min({at - start + 1, x - at, up[cell(at, y)], down[cell(at, y)]});
                if (depth > best)
                {
                    best = depth;
                    inside = view(at, y) + sf::Vector2f(scaleX / 2.f, scaleY / 2.f);
                }
            }
        }
}
