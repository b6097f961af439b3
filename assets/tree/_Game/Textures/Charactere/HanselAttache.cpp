#include "tree/Tree.h"

#include "kit/Sheet.h"
#include "painters/Hansel.h"

#include "core/Layout.h"

#include <string>
#include <utility>

using palette::black;

// The trap room's sheet ("hansel attaché.png"): Hansel on his chair in the dark, cell by cell.
namespace
{
namespace lh = layout::house;

void writeHanselSheet(const std::string& path)
{
    constexpr int w = lh::hanselFrameWidth;
    constexpr int h = lh::hanselFrameHeight;
    Canvas c(w * lh::hanselColumns, h * lh::hanselRows);
    c.fillAll(black);
    // Which cell shows which picture: (column, row).
    const std::pair<std::pair<int, int>, Painter> cells[] = {
        {{0, 0}, paintHanselTiedUp},
        {{1, 0}, paintHanselFreed},
        {{2, 0}, paintHanselTourniquet},
        {{3, 0}, paintHanselArmTornOff},
        {{0, 1}, [](const Canvas& k) { paintHanselGnawing(k, false); }},
        {{1, 1}, [](const Canvas& k) { paintHanselGnawing(k, true); }},
        {{0, 2}, [](const Canvas& k) { paintHanselTearing(k, 0); }},
        {{1, 2}, [](const Canvas& k) { paintHanselTearing(k, 1); }},
        {{2, 2}, [](const Canvas& k) { paintHanselTearing(k, 2); }},
        {{3, 2}, [](const Canvas& k) { paintHanselTearing(k, 3); }},
        {{4, 2}, [](const Canvas& k) { paintHanselTearing(k, 4); }},
        {{5, 2}, [](const Canvas& k) { paintHanselTearing(k, 5); }},
    };
    for (const auto& [cell, paint] : cells)
        paintCell(c, cell.first * w, cell.second * h, w, h, paint);
    c.grain(5, 0.03);
    c.writePng(path);
}
} // namespace

void addHanselSheet(Generator& generator)
{
    generator.add(folder::characters, "hansel attaché.png", writeHanselSheet);
}
