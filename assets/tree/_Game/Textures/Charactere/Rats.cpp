/*
 * Registers a writer for a single-row sheet that hands the bare frame number to paintRat, so the
 * choice of pose lies with that painter.
 */
#include "tree/Tree.h"

#include "kit/Sheet.h"
#include "painters/Rats.h"

#include "data/Layout.h"

#include <string>

// The rats' sheet: three frames running, the fourth charmed.
namespace streets = layout::streets;

void addRatsSheet(Generator& generator)
{
    generator.add(resource::file::rats,
                  [](const std::string& p) {
                      writeSheet(p, {streets::ratsCharmed},
                                 [](const Canvas& c, std::size_t, int f) { paintRat(c, f); });
                  });
}
