/*
 * Holds the constant table of the things Hansel can carry, and builds from it the key of an item's
 * picture. The item number is the index into the table, and the name in that row becomes the name
 * in the resource key. A compile-time check ties the number of items to the bag's slots, so the
 * build stops if the items outgrow the bag.
 */
#include "data/Items.h"

// A new item needs a slot of its own in the bag: more slots in Layout.h, whose pocket the
// generator paints from the same numbers.
static_assert(layout::frame::slotCount >= item::count, "every item has a slot in the bag");

namespace item
{
// Rows stand in the order of the item numbers: item::key is 4, so the key is the fifth row.
// Swapping two rows would still compile, but each number would then give the other item's texts
// and picture. The arm and Grethel have no layout place, hence their nullopt. A line break inside
// a description is part of the text itself.
const std::array<Row, count> rows = {{
    {"Bras", N_("Mon bras gauche que j'ai arraché plus tôt,\npeut-être que je peux le recoller ?"),
     "../resources/_Game/Textures/Items/Bras.png", std::nullopt, N_("le bras")},
    {"Corde",
     N_("C'est la corde que ma mère utilise pour nous attacher Grethel et moi,\nelle est plutôt solide."),
     "../resources/_Game/Textures/Items/Corde.png", layout::house::fallenRope, N_("la corde")},
    {"Lampe torche", N_("Ceci est à mon père, je crois que ça fait de la lumière."),
     "../resources/_Game/Textures/Items/Lampe torche.png", layout::house::flashlight, N_("la lampe torche")},
    {"Somnifère", N_("Ils m'ont l'air efficaces, il y a écrit\n'Somnifères pour ogres au bois dormant'."),
     "../resources/_Game/Textures/Items/Somnifère.png", layout::cabaret::sleepingPill, N_("les somnifères")},
    {"Clé", N_("Je pense que cette clé ouvre la porte de la maison."),
     "../resources/_Game/Textures/Items/Clé.png", layout::house::chestKey, N_("la clé de la maison")},
    {"Facture", N_("Sur ce ticket, il y a l'adresse de l'endroit\nou a été vendue ma soeur, Grethel."),
     "../resources/_Game/Textures/Items/Facture.png", layout::house::receipt, N_("le ticket de caisse")},
    {"Flûte", N_("Je n'ai jamais compris à quoi servaient les trous.\nElle pourrait être utile à quelqu'un."),
     "../resources/_Game/Textures/Items/Flûte.png", layout::streets::at(layout::streets::poster),
     N_("la flûte")},
    {"Clé de la moto des 7 lieues", N_("C'est la clé de la moto de 7 lieues !"),
     "../resources/_Game/Textures/Items/Clé de la moto des 7 lieues.png", layout::cabaret::motorbikeKey,
     N_("la clé de la moto")},
    {"Poison", N_("Ça a l'air délicieux ! Il y a écrit 'Poison goût Pomme'."),
     "../resources/_Game/Textures/Items/Poison.png", layout::cabaret::poison, N_("le poison")},
    {"Tournevis", N_("La légende raconte que cet objet permet de tourner des vis."),
     "../resources/_Game/Textures/Items/Tournevis.png", layout::cabaret::screwdriver, N_("le tournevis")},
    {"Grethel", N_("C'est ma soeur. Elle prend un peu de place."),
     "../resources/_Game/Textures/Items/Grethel.png", std::nullopt, N_("Grethel")},
    {"Super Glue",
     N_("Elle m'a l'air super. Il y a écrit 'Glue extra puissante.\nEfficace pour : PVC, bois, alu, membres "
        "humain, textiles et même Papier !'"),
     "../resources/_Game/Textures/Items/Super Glue.png", layout::cabaret::glueFlight,
     N_("la boîte de colle")},
}};

// Accepts any int: a number that is no item's gives a key with a fallback name instead of reading
// outside the table.
resource::Key pictureKey(int id)
{
    // Both bounds are tested before the cast, since -1 turned into an unsigned index would be
    // huge. Id 11 reads the last row; 12, equal to count, already takes the fallback.
    return {resource::Catalogue::gameTextures,
            id >= 0 && id < count ? rows[static_cast<std::size_t>(id)].name : ""};
}
} // namespace item
