#include "tree/Tree.h"

#include "kit/Paint.h"
#include "kit/Psd.h"
#include "painters/Hansel.h"

#include "data/Layout.h"

#include <string>

// The trap's mask over the view: Hansel's left arm in red under the rope in blue, where the first
// picture of his sheet draws them.
namespace lh = layout::house;

void addTrapMask(Generator& generator)
{
    generator.add(resource::file::trapMask,
                  [](const std::string& path)
                  {
                      const Canvas c(layout::viewWidth, layout::viewHeight);
                      prepareMask(c);
                      cairo_translate(c.cr(), lh::hanselLeft, lh::hanselTop);
                      paintHanselTrapZones(c, rgb(lh::armZone), rgb(lh::ropeZone));
                      writePsd(c, path);
                  });
}
