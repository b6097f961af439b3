/*
 * Fills the constant table that maps a speaker number to its name, sheet, portrait, street spot,
 * sheet rows and spoken name. A reader indexes it with a number from the speaker namespace, so a
 * row's position is its identity. The sheet rows are held as spans, views on arrays that live
 * elsewhere, and two small helpers here supply what those views point at.
 */
#include "data/Characters.h"

#include "data/Texts.h"

namespace speaker
{
namespace
{
namespace streets = layout::streets;

// The four grandmothers share one portrait.
constexpr const char* grandmotherIcon = "../Resources/_Game/Textures/Icon/Gm.png";
// The idle row comes first because the first row's first frame is the picture the character shows
// first. The array has static storage, so the span in the piper's row stays valid.
constexpr layout::SheetRow piperSheet[] = {streets::piperIdle, streets::piperPlaying};

// Views a single row as a span of length 1, without copying it. The argument must outlive the
// span: a constant of the layout does, a temporary would leave it dangling.
constexpr std::span<const layout::SheetRow> one(const layout::SheetRow& row)
{
    return {&row, 1};
}
} // namespace

// Rows follow the speaker numbers: speaker::piper is 9, so the piper is the tenth row. A missing
// row at the end would still compile, leaving null pointers there.
const std::array<Row, count> rows = {{
    {"Hansel", "../Resources/_Game/Textures/Charactere/hansel attaché.png",
     "../Resources/_Game/Textures/Icon/Hansel.png", std::nullopt, layout::house::hanselSheet, N_("Hansel")},
    {"Gretel", nullptr, "../Resources/_Game/Textures/Icon/Gretel.png", std::nullopt, {}, N_("Grethel")},
    {"Cendrillon", "../Resources/_Game/Textures/Charactere/Cendrillon.png",
     "../Resources/_Game/Textures/Icon/Cendrillon.png", streets::coachwoman, one(streets::coachwomanTalk),
     N_("Cendrillon")},
    {"Slayer", "../Resources/_Game/Textures/Charactere/Slayer.png",
     "../Resources/_Game/Textures/Icon/Slayer.png", streets::slayer, one(streets::slayerGrowl),
     N_("le Slayer")},
    {"GM_oreille", "../Resources/_Game/Textures/Charactere/GM_oreille.png", grandmotherIcon,
     streets::grandmotherEars, one(streets::grandmotherEarsFlap), N_("la mamie aux grandes oreilles")},
    {"GM_dent", "../Resources/_Game/Textures/Charactere/GM_dent.png", grandmotherIcon,
     streets::grandmotherTeeth, one(streets::grandmotherTeethGrin), N_("la mamie aux grandes dents")},
    {"GM_yeux", "../Resources/_Game/Textures/Charactere/GM_yeux.png", grandmotherIcon,
     streets::grandmotherEyes, one(streets::grandmotherEyesRoll), N_("la mamie aux grands yeux")},
    {"GM_normal", "../Resources/_Game/Textures/Charactere/GM_normal.png", grandmotherIcon,
     streets::grandmotherNormal, one(streets::grandmotherNormalBlink), N_("la mamie toute ordinaire")},
    {"Chat_botte", "../Resources/_Game/Textures/Charactere/Chat_botte.png",
     "../Resources/_Game/Textures/Icon/Chat_botte.png", streets::cat, one(streets::catTalk),
     N_("le Chat botté")},
    {"Joueur de flute", "../Resources/_Game/Textures/Charactere/Joueur de flute.png",
     "../Resources/_Game/Textures/Icon/Joueur_de_flute.png", streets::piper, piperSheet,
     N_("le joueur de flûte")},
    // The bears speak under their names, shown above their lines.
    {N_("Ours 1"),
     nullptr,
     "../Resources/_Game/Textures/Icon/Bear 1.png",
     std::nullopt,
     {},
     N_("le premier ours")},
    {N_("Ours 2"),
     nullptr,
     "../Resources/_Game/Textures/Icon/Bear 2.png",
     std::nullopt,
     {},
     N_("le deuxième ours")},
    {N_("Ours 3"),
     nullptr,
     "../Resources/_Game/Textures/Icon/Bear 3.png",
     std::nullopt,
     {},
     N_("le troisième ours")},
}};
} // namespace speaker
