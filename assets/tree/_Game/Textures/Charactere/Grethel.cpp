#include "tree/Tree.h"

#include "painters/Grethel.h"

#include "data/Layout.h"

#include <string>

// Grethel riding on the motorbike ("Grethel.png"), drawn over the cabaret's street from the
// motorbike's corner.
namespace cabaret = layout::cabaret;

void addGrethelOnBike(Generator& generator)
{
    generator.add(resource::file::grethelOnBike,
                  [](const std::string& p)
                  {
                      writePicture(p, static_cast<int>(cabaret::motorbike.width),
                                   static_cast<int>(cabaret::motorbike.height), paintGrethelOnBike);
                  });
}
