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

#include <string>
#include <utility>

// The speakers' icons of the dialogue box, each drawn by the speaker's painter into the brass frame.

void addIcons(Generator& generator)
{
    const std::pair<const char*, SpeakerIcon> icons[] = {
        {"Hansel.png", hanselIcon()},         {"Gretel.png", grethelIcon()},
        {"Cendrillon.png", coachwomanIcon()}, {"Slayer.png", slayerIcon()},
        {"Gm.png", grandmotherIcon()},        {"Chat_botte.png", catIcon()},
        {"Joueur_de_flute.png", piperIcon()}, {"Bear 1.png", bearIcon(0)},
        {"Bear 2.png", bearIcon(1)},          {"Bear 3.png", bearIcon(2)},
    };
    for (const auto& [file, icon] : icons)
        generator.add(folder::icons, file, [icon](const std::string& p) { writePortrait(p, icon); });
}
