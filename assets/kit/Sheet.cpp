/*
 * Sizes one canvas for all the rows, paints it cell by cell and writes a single PNG at the end.
 */
#include "kit/Sheet.h"

void paintCell(const Canvas& canvas, double left, double top, double width, double height,
               const Painter& painter)
{
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    // The clip is set before the origin moves, while left and top are still sheet coordinates. The
    // restore undoes both, so offsets don't pile up from cell to cell.
    cairo_rectangle(cr, left, top, width, height);
    cairo_clip(cr);
    cairo_translate(cr, left, top);
    painter(canvas);
    cairo_restore(cr);
}

void writeSheet(const std::string& path, std::initializer_list<SheetRow> rows, const CellPainter& painter)
{
    const layout::SheetSize size = layout::sheetSize({rows.begin(), rows.size()});
    const Canvas canvas(size.width, size.height);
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
