/*
 * Registers a writer that draws one row, taking each frame's two pose values from a pair of
 * tables.
 */
#include "tree/Tree.h"

#include "kit/Sheet.h"
#include "painters/Slayer.h"

#include "data/Layout.h"

#include <string>

// Slayer's sheet: his rest pose, then a growl that swells and fades.
namespace streets = layout::streets;

void addSlayerSheet(Generator& generator)
{
    generator.add(speaker::rows[speaker::slayer].sheet,
                  [](const std::string& p)
                  {
                      // Both tables share the frame index, so slayerGrowl may hold at most six
                      // frames; frame 3 pairs growl 1 with shake -3.
                      static constexpr double growl[] = {0, 0.4, 0.75, 1, 0.85, 0.45};
                      static constexpr double shake[] = {0, -2, 3, -3, 2, 0};
                      writeSheet(p, {streets::slayerGrowl},
                                 [](const Canvas& c, std::size_t, int f)
                                 { paintSlayer(c, growl[f], shake[f]); });
                  });
}
