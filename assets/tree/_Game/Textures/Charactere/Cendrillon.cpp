#include "tree/Tree.h"

#include "kit/Sheet.h"
#include "painters/Coachwoman.h"

#include "data/Layout.h"

#include <cmath>
#include <string>

// The coachwoman's sheet ("Cendrillon.png"): two rows of her talking.
namespace
{
namespace streets = layout::streets;

CoachwomanPose coachwomanTalking(int frame)
{
    static constexpr int mouths[] = {0, 2, 1, 3, 2, 0, 1, 2, 3, 1, 0, 2, 1, 3, 1};
    CoachwomanPose pose;
    pose.mouth = mouths[frame % 15];
    pose.blink = frame == 6 || frame == 12;
    pose.brow = (frame % 5 == 2) ? 1.0 : 0.0;
    pose.whip = std::sin(frame * 0.9) * 0.8;
    return pose;
}
} // namespace

void addCoachwomanSheet(Generator& generator)
{
    generator.add(speaker::rows[speaker::coachwoman].sheet,
                  [](const std::string& p)
                  {
                      // The first row repeats the talking row, so any frame of the sheet shows her.
                      const SheetRow talk = streets::coachwomanTalk;
                      const SheetRow first{0, talk.frameWidth, talk.frameHeight, talk.frames};
                      writeSheet(p, {first, talk},
                                 [](const Canvas& c, std::size_t, int f)
                                 {
                                     // A little smaller than her portrait, about a point above
                                     // her shoes, so that crown, whip and shoes keep clear of the
                                     // frame's edges.
                                     cairo_translate(c.cr(), 103, 198.5);
                                     cairo_scale(c.cr(), 0.97, 0.97);
                                     cairo_translate(c.cr(), -103, -200);
                                     paintCoachwoman(c, coachwomanTalking(f));
                                 });
                  });
}
