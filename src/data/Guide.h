#pragma once

// What the spoken guide says, for a player who does not see the screen: the sentence that tells
// each room as Hansel enters it, and the names of the things a click reaches that are neither an
// item nor a character (those are named in their rows, data/Items.h and data/Characters.h).
namespace guide
{
// Where Hansel stands and what is there, said as the room shows; null for a room that tells
// itself (the death scene) or that nobody enters.
const char* arrival(int room);

namespace house
{
// The trap room's mask zones, and Hansel once he can get up.
constexpr const char* arm = "le bras gauche de Hansel";
constexpr const char* rope = "la corde qui l'attache";
constexpr const char* hansel = "Hansel, qui peut se lever";
// The living room's mask zones.
constexpr const char* door = "la porte";
constexpr const char* receipt = "un papier par terre";
constexpr const char* parents = "les parents endormis";
constexpr const char* motherArm = "le bras de Maman";
constexpr const char* chest = "le coffre";
constexpr const char* sleepingAid = "les somnifères des parents";
constexpr const char* flashlight = "quelque chose qui brille dans le noir";
// The light's coming, said as the flashlight lights the room.
constexpr const char* lit =
    "La lampe éclaire le salon : la porte, le coffre, les parents endormis sur le canapé.";
// The chest's lock: its three wheels, from the left, and its button.
constexpr const char* wheels[3] = {"la première roue", "la deuxième roue", "la troisième roue"};
constexpr const char* up = "monter";
constexpr const char* down = "descendre";
constexpr const char* chestButton = "ouvrir le coffre";
} // namespace house

namespace streets
{
constexpr const char* poster = "l'affiche sur le mur";
} // namespace streets

namespace cabaret
{
constexpr const char* door = "la porte du cabaret";
constexpr const char* motorbike = "la moto des sept lieues";
constexpr const char* exitSign = "la sortie";
constexpr const char* grethel = "Grethel, dans sa cage";
constexpr const char* whisky = "le verre de whisky du premier ours";
constexpr const char* chair = "la chaise du deuxième ours";
constexpr const char* soup = "la soupe du troisième ours";
// The bar, said as Hansel comes in once the entrance is told, and the street as he comes out.
constexpr const char* bar = "Dans le bar, trois ours gardent Grethel dans une cage ; des choses "
                            "traînent sur l'étagère.";
} // namespace cabaret

namespace frame
{
constexpr const char* bagButton = "le sac";
constexpr const char* pauseButton = "pause";
constexpr const char* closeBag = "fermer le sac";
constexpr const char* nextLine = "la suite";
constexpr const char* emptyBag = "Le sac est vide.";
constexpr const char* bagHolds = "Dans le sac : ";
// Said as the player takes an item of the bag in hand, before its name.
constexpr const char* inHand = "En main : ";
} // namespace frame
} // namespace guide
