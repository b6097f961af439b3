/*
 * Looks up the sentence the spoken guide says for a room, from a fixed table keyed by room number.
 * Rooms without a sentence are simply absent from it.
 */
#include "data/Guide.h"

#include "data/Ids.h"

#include <map>

namespace guide
{
// Gives the French text as written, or null, so the caller has to test the result before using it.
const char* arrival(int number)
{
    // Built on the first call and kept for the later ones.
    static const std::map<int, const char*> arrivals = {
        {room::trap, N_("Dans le noir de la cave, Hansel est attaché sur une chaise par une corde ; son "
                        "bras gauche dépasse.")},
        {room::livingRoom, N_("Hansel est dans le salon, plongé dans le noir ; quelque chose brille près "
                              "de lui.")},
        {room::firstCrossing, N_("Hansel est au carrefour des contes : à gauche, le Slayer sous une arche ; "
                                 "à droite, Cendrillon devant son carrosse.")},
        {room::grandmothersStreet, N_("Hansel est dans la rue des mamies : quatre mamies l'attendent, "
                                      "toutes différentes.")},
        {room::thirdCrossing, N_("Au troisième carrefour : le Chat botté à gauche, le joueur de flûte et ses "
                                 "rats à droite, une affiche au mur.")},
        {room::cabaret, N_("Hansel est devant le cabaret des Trois Ours : sa porte à gauche, une moto "
                           "garée à droite.")},
    };
    // For example, room::cabaret (10) finds its sentence, while room::cabaretInside (11) has no
    // entry and gives null.
    const auto found = arrivals.find(number);
    return found == arrivals.end() ? nullptr : found->second;
}
} // namespace guide
