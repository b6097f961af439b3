/*
 * Builds the sheet on one canvas instead of through writeSheet, since its cells have different
 * painters. A list pairs each cell with its painter, fixed poses first and then the two animated
 * rows, and a single loop paints them before the file is written.
 */
#include "tree/Tree.h"

#include "kit/Sheet.h"
#include "painters/Hansel.h"

#include "data/Layout.h"

#include <string>
#include <utility>
#include <vector>

using palette::black;

// The trap room's sheet ("hansel attaché.png"): Hansel on his chair in the dark, cell by cell.
namespace
{
namespace lh = layout::house;
namespace pose = lh::hanselPose;

void writeHanselSheet(const std::string& path)
{
    constexpr int w = lh::hanselFrameWidth;
    constexpr int h = lh::hanselFrameHeight;
    Canvas c(w * lh::hanselColumns, h * lh::hanselRows);
    // Cells missing from the list stay black.
    c.fillAll(black);
    std::vector<std::pair<lh::Cell, Painter>> cells = {
        {pose::tiedUp, paintHanselTiedUp},
        {pose::freed, paintHanselFreed},
        {pose::tourniquet, paintHanselTourniquet},
        {pose::armTornOff, paintHanselArmTornOff},
    };
    // Only the second frame passes true to the painter.
    for (int frame = 0; frame < pose::gnawingFrames; ++frame)
        cells.push_back(
            {{frame, pose::gnawingRow}, [frame](const Canvas& k) { paintHanselGnawing(k, frame == 1); }});
    for (int frame = 0; frame < pose::tearingFrames; ++frame)
        cells.push_back(
            {{frame, pose::tearingRow}, [frame](const Canvas& k) { paintHanselTearing(k, frame); }});
    // Cell coordinates count whole frames, so column 2 starts at x = 2 * w.
    for (const auto& [cell, paint] : cells)
        paintCell(c, cell.column * w, cell.row * h, w, h, paint);
    c.grain(5, 0.03);
    c.writePng(path);
}
} // namespace

void addHanselSheet(Generator& generator)
{
    generator.add(speaker::rows[speaker::hansel].sheet, writeHanselSheet);
}
