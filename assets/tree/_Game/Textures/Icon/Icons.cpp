#include "tree/Tree.h"

#include "kit/Portrait.h"
#include "painters/Bears.h"
#include "painters/Cat.h"
#include "painters/Coachwoman.h"
#include "painters/Grandmothers.h"
#include "painters/Grethel.h"
#include "painters/Hansel.h"
#include "painters/Piper.h"
#include "painters/Slayer.h"

#include <map>
#include <string>

// The speakers' icons of the dialogue box, each drawn by the speaker's painter into the brass frame.

void addIcons(Generator& generator)
{
    // By speaker; the first of the four grandmothers paints the portrait they share.
    const std::map<int, SpeakerIcon> icons = {
        {speaker::hansel, hanselIcon()},
        {speaker::grethel, grethelIcon()},
        {speaker::coachwoman, coachwomanIcon()},
        {speaker::slayer, slayerIcon()},
        {speaker::grandmotherEars, grandmotherIcon()},
        {speaker::cat, catIcon()},
        {speaker::piper, piperIcon()},
        {speaker::firstBear, bearIcon(0)},
        {speaker::secondBear, bearIcon(1)},
        {speaker::thirdBear, bearIcon(2)},
    };
    for (const auto& [number, icon] : icons)
        generator.add(speaker::rows[static_cast<std::size_t>(number)].icon,
                      [icon](const std::string& p) { writePortrait(p, icon); });
}
