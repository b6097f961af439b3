#pragma once

#include "data/Texts.h"

// The story's texts, by the place they are said in: the lines, the questions and their answers,
// and the names shown above lines. The rooms and the characters say them, the tests expect them,
// and both ask the catalogue of the language spoken for them (translated(), core/Language.h).
namespace text
{
namespace trap
{
inline constexpr const char* opening =
    N_("Je dois trouver un moyen de sortir de là, pour sauver ma pauvre soeur !\n"
       "Comment puis-je faire pour me détacher ?");
inline constexpr const char* bleeding = N_("Outch ! Si je laisse ça ainsi, je risque d'y passer !\n"
                                           "Peut-être que quelque-chose peut me servir de garrot ?");
inline constexpr const char* ropeFirst =
    N_("Peut-être que si j'avais coupé la corde en premier j'aurais été moins embêté.");
} // namespace trap

namespace livingRoom
{
inline constexpr const char* opening =
    N_("Enfin libéré ! Mais il fait trop sombre, Papa et Maman n'ont toujours pas changé l'ampoule,\n"
       "je dois trouver un moyen d'y voir plus clair !");
inline constexpr const char* flashlight = N_("ça fera l'affaire !");
inline constexpr const char* receipt =
    N_("C'est le ticket de caisse de ma soeur !\nL'adresse de la boutique est dessus, "
       "c'est exactement ce qu'il me fallait !");
inline constexpr const char* arm =
    N_("Le bras de Maman dépasse du canapé, on peut voir qu'elle y a noté '749',\n"
       "je me demande ce que ça représente.");
inline constexpr const char* parents =
    N_("Ils doivent encore être dans le monde des rêves, tous les soirs c'est pareil.");
inline constexpr const char* pills =
    N_("C'est ce qui sert à Papa et Maman aller dans le monde des rêves.\n"
       "Ils m'ont toujours dit de ne pas y toucher car ils n'en ont pas beaucoup\n"
       "et qu'ils ne veulent pas partager.");
inline constexpr const char* noKey = N_("Sans la clé, je ne peux pas l'ouvrir...");
inline constexpr const char* nowhereToGo =
    N_("Je ne sais même pas où aller, il doit bien y avoir quelque chose ici\n"
       "qui me permettrait de savoir ou a été emmenée ma soeur !");
inline constexpr const char* useKey = N_("Je devrais utiliser la clé pour ouvrir la porte...");
inline constexpr const char* ready = N_("Je peux maintenant aller chercher ma soeur !");
inline constexpr const char* keyFound = N_("ça doit être les clefs de la maison !");
} // namespace livingRoom

namespace firstCrossing
{
inline constexpr const char* arrival = N_("J'ai beau savoir l'adresse, ça ne m'aide pas beaucoup,\n"
                                          "\t\t\tpeut-être que ces gens pourront m'aider?");
} // namespace firstCrossing

// Cinderella, who drives the pumpkin coach.
namespace coachwoman
{
inline constexpr const char* greeting =
    N_("Bonsoir mon p'tit chou, tu es trop choupi !\n\t\t\t\t\tOù sont tes parents ?");
inline constexpr const char* parentsAsleep = N_("Ils sont dans le monde des rêves, Madame !");
inline constexpr const char* lookingForSister =
    N_("Je cherche ma soeur, elle est à cette adresse regardez !");
// What Hansel does, said as a stage direction.
inline constexpr const char* showsReceipt = N_("\"montre le ticket de caisse\"");
inline constexpr const char* climbsIn = N_("\"monte dans le carrosse\"");
// Cut off as the coach turns back into a pumpkin.
inline constexpr const char* midnight =
    N_("Oh mon dieu, NOOOOOOOONN, il est déjà minuit ! Sors vite du carro");
inline constexpr const char* splash = N_("SPLASH");
inline constexpr const char* offer =
    N_("Mais c'est là où je travaille! Viens dans mon carrosse, je t'y emmène !");
inline constexpr const char* yes = N_("OUI");
inline constexpr const char* no = N_("NON");
inline constexpr const char* accepted = N_("Oh c'est très gentil madame !");
} // namespace coachwoman

// The hooded man with the axe, who only growls.
namespace slayer
{
inline constexpr const char* growl = N_("GRmph...");
inline constexpr const char* knowThePlace = N_("Vous connaissez cette endroit ?");
inline constexpr const char* louderGrowl = N_("GRRRRRRRmph...");
inline constexpr const char* scared = N_("Il me fait un petit peu peur");
inline constexpr const char* greeting = N_("Bonsoir Monsieur !");
inline constexpr const char* follow = N_("Le suivre");
inline constexpr const char* dontFollow = N_("Ne pas le suivre");
} // namespace slayer

// The four grandmothers of Little Red Riding Hood's street, who speak as one.
namespace grandmothers
{
// The name shown above the lines they say together.
inline constexpr const char* chorus = N_("Les mamies en choeur");
inline constexpr const char* greeting = N_("Bonsoir mon petit !");
inline constexpr const char* askTheWay = N_("Savez-vous où je dois aller pour me rendre à cette adresse ?\n"
                                            "\t\tMa soeur y est et je dois la ramener à la maison !");
// Each of them claims to know the way.
inline constexpr const char* iKnow = N_("Oh oui JE sais, suis-MOI !");
inline constexpr const char* whichOne = N_("Mais qui dois-je suivre ?");
inline constexpr const char* hello = N_("Bonsoir mesdames !");
inline constexpr const char* offer = N_("Suis-moi mon petit,tu dois me faire confiance !");
inline constexpr const char* follow = N_("La suivre");
inline constexpr const char* dontFollow = N_("Ne pas la suivre");
} // namespace grandmothers

// Puss in Boots, who speaks with a Spanish lilt.
namespace cat
{
inline constexpr const char* greeting = N_("Holà, pequeño ! Como tu te prénommes ?");
inline constexpr const char* askTheWay =
    N_("\tMonsieur le chat ! Je cherche ma soeur,\nelle est à cette adresse, savez-vous où c'est ?");
inline constexpr const char* followed = N_("D'accord je vous suis monsieur le chat !");
inline constexpr const char* offer = N_("Ma que ! Bien-sûr que je sais où c'est ! Suis-moi mon garçon !");
inline constexpr const char* follow = slayer::follow;
inline constexpr const char* dontFollow = slayer::dontFollow;
} // namespace cat

// The Pied Piper, whose rats steal his stock.
namespace piper
{
inline constexpr const char* rats =
    N_("Ces satanés rats me volent ma came !\nSi seulement j'avais ma flùte pour les faire partir !");
inline constexpr const char* thanks =
    N_("Merci petit, avec ça, mon stock est en sécurité ! Puis-je t'aider ?");
inline constexpr const char* goThere = N_("Oui monsieur,j'aimerais aller ici");
inline constexpr const char* showsReceipt = N_("\"Montre le ticket de caisse\"");
inline constexpr const char* bringHerHome = N_("Ma soeur est là-bas et je dois la ramener à la maison !");
inline constexpr const char* showTheWay = N_("D'accord mon garçon, je te montre le chemin !");
} // namespace piper

namespace cabaret
{
// The street before it, and the motorbike.
inline constexpr const char* motorbike = N_("WOW ! C'est la fameuse moto des septs lieues !\n"
                                            "On raconte qu'elle va jusqu'à septs lieues à l'heure !");
inline constexpr const char* rideOff = N_("Partir avec la moto");
inline constexpr const char* wait = N_("Attendre");
inline constexpr const char* forgetting =
    N_("J'ai l'impression d'oublier quelque chose qui me fera regretter mon choix…");
inline constexpr const char* leave = N_("Partir");
inline constexpr const char* stay = N_("Rester");
inline constexpr const char* twoArms =
    N_("J'ai besoin de mes deux bras pour conduire cette moto, je dois trouver une solution !");
inline constexpr const char* keys = N_("La moto ne va pas démarrer seule, il me faut les clés !");
// The bar: the narrator catches himself on the way in.
inline constexpr const char* entrance =
    N_("Hansel rentre alors dans cette maison...\nCe bar à...\nenfin je veux dire...\n"
       "Hansel rentre à l'intérieur...");
inline constexpr const char* rescueQuestion = N_("C'est ma soeur ! Je peux peut-être la libérer !");
inline constexpr const char* setFree = N_("La libérer");
inline constexpr const char* rescueCall = N_("Grethel ! Je viens pour te sortir de là !");
inline constexpr const char* grethelThanks = N_("Oh merci mon frère ! Je suis tellement rassurée !");
inline constexpr const char* leaveCall = N_("Sortons d'ici !");
// The bears, when they spot Hansel; split so that the compiler does not read a trigraph in it.
inline constexpr const char* shout = N_("QUI VA LA ?"
                                        "?!");
inline constexpr const char* whisky = N_("Ce whisky est bien serré comme je l'aime.");
inline constexpr const char* chair = N_("Cette chaise doit avoir un problème.");
inline constexpr const char* soup = N_("Cette soupe est succulente ! Je m'en lèche les babines !");
} // namespace cabaret

// The answers the player picks from, two at a time, in the answer box's narrower lines.
inline constexpr const char* answers[] = {coachwoman::yes,    coachwoman::no,       slayer::follow,
                                          slayer::dontFollow, grandmothers::follow, grandmothers::dontFollow,
                                          cabaret::rideOff,   cabaret::wait,        cabaret::leave,
                                          cabaret::stay,      cabaret::setFree};
} // namespace text
