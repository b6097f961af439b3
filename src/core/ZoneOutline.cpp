#include "core/ZoneOutline.h"

#include "data/Layout.h"

#include <algorithm>
#include <cstdint>

// The shape's cells over the rectangle that holds them all, one row after another.
struct ZoneOutline::Grid
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> cells;

    bool at(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height && cells[index(x, y)]; }
    std::size_t index(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    }
};

namespace
{
// How far a picture's outline stands out from what it shows, in the picture's pixels.
constexpr int pictureMargin = 3;
// A picture's pixel at least this opaque belongs to what it shows.
constexpr std::uint8_t shownAlpha = 128;

// The cells of an area of size width by height where the test holds, within the smallest
// rectangle that holds them; empty when none does.
template <class Shape> auto gridOf(int width, int height, int margin, Shape&& inShape)
{
    struct Found
    {
        int left, top, width, height;
        std::vector<std::uint8_t> cells;
    } found{0, 0, 0, 0, {}};
    int left = width;
    int top = height;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (inShape(x, y))
            {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0)
        return found;
    found.left = left - margin;
    found.top = top - margin;
    found.width = right - left + 1 + 2 * margin;
    found.height = bottom - top + 1 + 2 * margin;
    found.cells.resize(static_cast<std::size_t>(found.width) * static_cast<std::size_t>(found.height));
    for (int y = margin; y < found.height - margin; ++y)
        for (int x = margin; x < found.width - margin; ++x)
            found.cells[static_cast<std::size_t>(y) * static_cast<std::size_t>(found.width) +
                        static_cast<std::size_t>(x)] = inShape(found.left + x, found.top + y);
    return found;
}

// Every cell within the distance of a shape's cell joins it: the shape grown by that much, round
// at its corners.
std::vector<std::uint8_t> grown(const std::vector<std::uint8_t>& cells, int width, int height, int by)
{
    std::vector<std::uint8_t> out(cells.size(), 0);
    const auto at = [&](int x, int y)
    {
        return cells[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                     static_cast<std::size_t>(x)];
    };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            if (!at(x, y))
                continue;
            for (int dy = -by; dy <= by; ++dy)
                for (int dx = -by; dx <= by; ++dx)
                {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    if (dx * dx + dy * dy <= by * by && nx >= 0 && ny >= 0 && nx < width && ny < height)
                        out[static_cast<std::size_t>(ny) * static_cast<std::size_t>(width) +
                            static_cast<std::size_t>(nx)] = 1;
                }
        }
    return out;
}
} // namespace

ZoneOutline::ZoneOutline(const sf::Image& mask, sf::Color colour)
{
    const sf::Vector2u size = mask.getSize();
    const std::uint8_t* pixels = mask.getPixelsPtr();
    // Compared byte by byte where they lie: SFML's comparison of colours is a call of its
    // library's, and a mask has two million pixels to compare for each zone.
    auto painted = [&](int x, int y)
    {
        const std::uint8_t* p =
            pixels + (static_cast<std::size_t>(y) * size.x + static_cast<std::size_t>(x)) * 4;
        return p[0] == colour.r && p[1] == colour.g && p[2] == colour.b && p[3] == colour.a;
    };
    auto found = gridOf(static_cast<int>(size.x), static_cast<int>(size.y), 0, painted);
    if (found.cells.empty())
        return;
    const Grid grid{found.left, found.top, found.width, found.height, std::move(found.cells)};
    *this = ZoneOutline(grid, {0.f, 0.f},
                        {static_cast<float>(layout::viewWidth) / static_cast<float>(size.x),
                         static_cast<float>(layout::viewHeight) / static_cast<float>(size.y)});
}

ZoneOutline ZoneOutline::ofPicture(const sf::Image& picture, const sf::IntRect& part)
{
    const sf::Vector2u size = picture.getSize();
    const std::uint8_t* pixels = picture.getPixelsPtr();
    auto shown = [&](int x, int y)
    {
        const int px = part.left + x;
        const int py = part.top + y;
        if (px < 0 || py < 0 || px >= static_cast<int>(size.x) || py >= static_cast<int>(size.y))
            return false;
        return pixels[(static_cast<std::size_t>(py) * size.x + static_cast<std::size_t>(px)) * 4 + 3] >=
               shownAlpha;
    };
    auto found = gridOf(part.width, part.height, pictureMargin, shown);
    if (found.cells.empty())
        return {};
    // The point to click is taken inside what the picture shows; the edges around it, grown.
    const Grid shape{found.left, found.top, found.width, found.height, found.cells};
    const ZoneOutline inner(shape, {0.f, 0.f}, {1.f, 1.f});
    const Grid around{found.left, found.top, found.width, found.height,
                      grown(found.cells, found.width, found.height, pictureMargin)};
    ZoneOutline outline(around, {0.f, 0.f}, {1.f, 1.f});
    outline.inside = inner.inside;
    return outline;
}

ZoneOutline::ZoneOutline(const Grid& grid, sf::Vector2f origin, sf::Vector2f scale)
{
    auto view = [&](int x, int y)
    {
        return origin + sf::Vector2f(static_cast<float>(grid.left + x) * scale.x,
                                     static_cast<float>(grid.top + y) * scale.y);
    };
    // Each run of cells whose side borders the outside is one straight edge: the tops and bottoms
    // row by row, the left and right sides column by column.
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

    // The cell farthest from the zone's edges along its row and its column, each counted as the
    // shorter way out.
    std::vector<int> up(grid.cells.size(), 0);
    std::vector<int> down(grid.cells.size(), 0);
    for (int y = 0; y < grid.height; ++y)
        for (int x = 0; x < grid.width; ++x)
            if (grid.at(x, y))
                up[grid.index(x, y)] = y > 0 ? up[grid.index(x, y - 1)] + 1 : 1;
    for (int y = grid.height - 1; y >= 0; --y)
        for (int x = 0; x < grid.width; ++x)
            if (grid.at(x, y))
                down[grid.index(x, y)] = y + 1 < grid.height ? down[grid.index(x, y + 1)] + 1 : 1;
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
                const int depth =
                    std::min({at - start + 1, x - at, up[grid.index(at, y)], down[grid.index(at, y)]});
                if (depth > best)
                {
                    best = depth;
                    inside = view(at, y) + sf::Vector2f(scale.x / 2.f, scale.y / 2.f);
                }
            }
        }
}
