/*
 * One table ties each speaker number to a grandmother and her row, and the loop registers a writer
 * for each entry. All of them share writeGrandmother, which turns the frame number into a pose and
 * switches on only the movement that belongs to the given grandmother.
 */
#include "tree/Tree.h"

#include "kit/Sheet.h"
#include "painters/Grandmothers.h"

#include "data/Layout.h"

#include <cmath>
#include <string>

// The four grandmothers' sheets ("GM_*.png"): the kind one blinks; the wolves flap their ears, grin
// wider and wider, or roll their eyes.
namespace
{
namespace streets = layout::streets;

void writeGrandmother(const std::string& path, Grandmother who, SheetRow row)
{
    writeSheet(path, {row},
               [who, frames = row.frames](const Canvas& c, std::size_t, int f)
               {
                   GrandmotherPose pose;
                   pose.blink = who == Grandmother::Kind && f == 1;
                   // Grows by a third per frame: 0 at frame 0, 1 at frame 3.
                   pose.grin = who == Grandmother::Teeth ? f / 3.0 : 0.0;
                   pose.earsUp = who == Grandmother::Ears && f == 1;
                   pose.eyesRolling = who == Grandmother::Eyes && f > 0;
                   // Frame 1 starts at -90 degrees and the later frames split one full turn
                   // evenly; with nine frames the step would be 45 degrees. Frame 0 keeps
                   // eyesRolling false.
                   pose.eyeAngle = -M_PI / 2 + (f - 1) * 2 * M_PI / (frames - 1);
                   paintGrandmother(c, who, pose);
               });
}
} // namespace

void addGrandmotherSheets(Generator& generator)
{
    const struct
    {
        int number;
        Grandmother who;
        SheetRow row;
    } sheets[] = {
        {speaker::grandmotherNormal, Grandmother::Kind, streets::grandmotherNormalBlink},
        {speaker::grandmotherTeeth, Grandmother::Teeth, streets::grandmotherTeethGrin},
        {speaker::grandmotherEars, Grandmother::Ears, streets::grandmotherEarsFlap},
        {speaker::grandmotherEyes, Grandmother::Eyes, streets::grandmotherEyesRoll},
    };
    // The entry is captured by value because the table is local to this function.
    for (const auto& sheet : sheets)
        generator.add(speaker::rows[static_cast<std::size_t>(sheet.number)].sheet,
                      [sheet](const std::string& p) { writeGrandmother(p, sheet.who, sheet.row); });
}
