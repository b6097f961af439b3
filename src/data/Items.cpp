#include "data/Items.h"

// A new item needs a slot of its own in the bag: more slots in Layout.h, whose pocket the
// generator paints from the same numbers.
static_assert(layout::frame::slotCount >= item::count, "every item has a slot in the bag");

namespace item
{
const std::array<Row, count> rows = {{
    {"Bras", L"Mon bras gauche que j'ai arraché plus tôt,\npeut-être que je peux le recoller ?",
     "../resources/_Game/Textures/Items/Bras.png", std::nullopt, "le bras"},
    {"Corde",
     L"C'est la corde que ma mère utilise pour nous attacher Grethel et moi,\nelle est plutôt solide.",
     "../resources/_Game/Textures/Items/Corde.png", layout::house::fallenRope, "la corde"},
    {"Lampe torche", L"Ceci est à mon père, je crois que ça fait de la lumière.",
     "../resources/_Game/Textures/Items/Lampe torche.png", layout::house::flashlight, "la lampe torche"},
    {"Somnifère", L"Ils m'ont l'air efficaces, il y a écrit\n'Somnifères pour ogres au bois dormant'.",
     "../resources/_Game/Textures/Items/Somnifère.png", layout::cabaret::sleepingPill, "les somnifères"},
    {"Clé", L"Je pense que cette clé ouvre la porte de la maison.",
     "../resources/_Game/Textures/Items/Clé.png", layout::house::chestKey, "la clé de la maison"},
    {"Facture", L"Sur ce ticket, il y a l'adresse de l'endroit\nou a été vendue ma soeur, Grethel.",
     "../resources/_Game/Textures/Items/Facture.png", layout::house::receipt, "le ticket de caisse"},
    {"Flûte", L"Je n'ai jamais compris à quoi servaient les trous.\nElle pourrait être utile à quelqu'un.",
     "../resources/_Game/Textures/Items/Flûte.png", layout::streets::at(layout::streets::poster), "la flûte"},
    {"Clé de la moto des 7 lieues", L"C'est la clé de la moto de 7 lieues !",
     "../resources/_Game/Textures/Items/Clé de la moto des 7 lieues.png", layout::cabaret::motorbikeKey,
     "la clé de la moto"},
    {"Poison", L"Ça a l'air délicieux ! Il y a écrit 'Poison goût Pomme'.",
     "../resources/_Game/Textures/Items/Poison.png", layout::cabaret::poison, "le poison"},
    {"Tournevis", L"La légende raconte que cet objet permet de tourner des vis.",
     "../resources/_Game/Textures/Items/Tournevis.png", layout::cabaret::screwdriver, "le tournevis"},
    {"Grethel", L"C'est ma soeur. Elle prend un peu de place.",
     "../resources/_Game/Textures/Items/Grethel.png", std::nullopt, "Grethel"},
    {"Super Glue",
     L"Elle m'a l'air super. Il y a écrit 'Glue extra puissante.\nEfficace pour : PVC, bois, alu, membres "
     L"humain, textiles et même Papier !'",
     "../resources/_Game/Textures/Items/Super Glue.png", layout::cabaret::glueFlight, "la boîte de colle"},
}};

resource::Key pictureKey(int id)
{
    return {resource::Catalogue::gameTextures,
            id >= 0 && id < count ? rows[static_cast<std::size_t>(id)].name : ""};
}
} // namespace item
