#include "tree/Tree.h"

#include "kit/Sheet.h"
#include "painters/Dancer.h"

#include "data/Layout.h"

#include <string>

// The dancer's sheet ("Sprite-twerk.png"): one row of the frames of her dance.
namespace cabaret = layout::cabaret;

void addDancerSheet(Generator& generator)
{
    generator.add(resource::file::dancer,
                  [](const std::string& p) {
                      writeSheet(p, {cabaret::dancerStrip},
                                 [](const Canvas& c, std::size_t, int f) { paintDancer(c, f); });
                  });
}
