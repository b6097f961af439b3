#pragma once

#include "kit/Canvas.h"

#include "data/Layout.h"

#include <functional>
#include <initializer_list>
#include <string>

// Sprite sheets: each frame painted in its own cell, the cairo origin at the cell's top-left corner
// and the painting clipped to it.

using SheetRow = layout::SheetRow;
// Paints frame `frame` of row `row` (counted from 0 in the order the rows are given).
using CellPainter = std::function<void(const Canvas& canvas, std::size_t row, int frame)>;

void paintCell(const Canvas& canvas, double left, double top, double width, double height,
               const Painter& painter);
// A sheet made of the given rows, as wide as the widest and as tall as the lowest.
void writeSheet(const std::string& path, std::initializer_list<SheetRow> rows, const CellPainter& painter);
