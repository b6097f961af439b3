#include "kit/Sheet.h"

#include <algorithm>

void paintCell(const Canvas& canvas, double left, double top, double width, double height,
               const Painter& painter)
{
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    cairo_rectangle(cr, left, top, width, height);
    cairo_clip(cr);
    cairo_translate(cr, left, top);
    painter(canvas);
    cairo_restore(cr);
}

void writeSheet(const std::string& path, std::initializer_list<SheetRow> rows, const CellPainter& painter)
{
    int width = 0, height = 0;
    for (const SheetRow& row : rows)
    {
        width = std::max(width, row.frameWidth * row.frames);
        height = std::max(height, row.top + row.frameHeight);
    }
    const Canvas canvas(width, height);
    std::size_t index = 0;
    for (const SheetRow& row : rows)
    {
        for (int f = 0; f < row.frames; ++f)
            paintCell(canvas, f * row.frameWidth, row.top, row.frameWidth, row.frameHeight,
                      [&](const Canvas& c) { painter(c, index, f); });
        ++index;
    }
    canvas.writePng(path);
}
