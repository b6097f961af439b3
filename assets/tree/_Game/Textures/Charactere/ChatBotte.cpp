/*
 * Registers a writer for a one-row sheet in which each pose follows from the frame number alone,
 * so no state passes between frames.
 */
#include "tree/Tree.h"

#include "kit/Sheet.h"
#include "painters/Cat.h"

#include "data/Layout.h"

#include <cmath>
#include <string>

// The cat's sheet ("Chat_botte.png"): sixteen frames of him talking, paw, tail and plume on the move.
namespace
{
namespace streets = layout::streets;

void writeCat(const std::string& path)
{
    static constexpr int mouths[] = {0, 1, 2, 1, 3, 2, 0, 1, 2, 3, 1, 2, 0, 3, 1, 0};
    writeSheet(path, {streets::catTalk},
               [](const Canvas& c, std::size_t, int f)
               {
                   CatPose pose;
                   // The table is indexed without wrapping, so catTalk may hold at most sixteen
                   // frames.
                   pose.mouth = mouths[f];
                   // Shifts the sine into 0 to 1; frame 0 is set apart because the formula would
                   // give 0.5 there.
                   pose.paw = f == 0 ? 0.0 : 0.5 + 0.5 * std::sin(f * 0.8);
                   pose.tail = std::sin(f * 0.7);
                   pose.plume = std::sin(f * 1.3);
                   pose.wink = f == 9 || f == 10;
                   paintCat(c, pose);
               });
}
} // namespace

void addCatSheet(Generator& generator)
{
    generator.add(speaker::rows[speaker::cat].sheet, writeCat);
}
