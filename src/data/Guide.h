#pragma once

#include "data/Texts.h"

// What the spoken guide says, for a player who does not see the screen: the sentence that tells
// each room as Hansel enters it, and the names of the things a click reaches that are neither an
// item nor a character (those are named in their rows, data/Items.h and data/Characters.h). Every
// text is French, marked for the catalogues, and translated where it is said.
namespace guide
{
// Where Hansel stands and what is there, said as the room shows; null for a room that tells
// itself (the death scene) or that nobody enters.
const char* arrival(int room);

namespace house
{
// The trap room's mask zones, and Hansel once he can get up.
inline constexpr const char* arm = N_("le bras gauche de Hansel");
inline constexpr const char* rope = N_("la corde qui l'attache");
inline constexpr const char* hansel = N_("Hansel, qui peut se lever");
// The living room's mask zones.
inline constexpr const char* door = N_("la porte");
inline constexpr const char* receipt = N_("un papier par terre");
inline constexpr const char* parents = N_("les parents endormis");
inline constexpr const char* motherArm = N_("le bras de Maman");
inline constexpr const char* chest = N_("le coffre");
inline constexpr const char* sleepingAid = N_("les somnifères des parents");
inline constexpr const char* flashlight = N_("quelque chose qui brille dans le noir");
// Said as the flashlight lights the room.
inline constexpr const char* lit =
    N_("La lampe éclaire le salon : la porte, le coffre, les parents endormis sur le canapé.");
// The chest's lock: its three wheels, from the left, each said with its digit, and its button.
inline constexpr const char* wheels[3] = {N_("la première roue : %s"), N_("la deuxième roue : %s"),
                                          N_("la troisième roue : %s")};
inline constexpr const char* up = N_("%s, monter");
inline constexpr const char* down = N_("%s, descendre");
inline constexpr const char* chestButton = N_("ouvrir le coffre");
// Said after the wheel's name when the wheels show the code: the button has come.
inline constexpr const char* codeFound = N_("%s. Un bouton apparaît : ouvrir le coffre.");
} // namespace house

namespace streets
{
inline constexpr const char* poster = N_("l'affiche sur le mur");
} // namespace streets

namespace cabaret
{
inline constexpr const char* door = N_("la porte du cabaret");
inline constexpr const char* motorbike = N_("la moto des sept lieues");
inline constexpr const char* exitSign = N_("la sortie");
inline constexpr const char* grethel = N_("Grethel, dans sa cage");
inline constexpr const char* whisky = N_("le verre de whisky du premier ours");
inline constexpr const char* chair = N_("la chaise du deuxième ours");
inline constexpr const char* soup = N_("la soupe du troisième ours");
// Said as Hansel comes into the bar.
inline constexpr const char* bar =
    N_("Dans le bar, trois ours gardent Grethel dans une cage ; des choses traînent sur l'étagère.");
} // namespace cabaret

namespace frame
{
inline constexpr const char* bagButton = N_("le sac");
inline constexpr const char* pauseButton = N_("pause");
inline constexpr const char* closeBag = N_("fermer le sac");
inline constexpr const char* nextLine = N_("la suite");
inline constexpr const char* emptyBag = N_("Le sac est vide.");
// What the bag holds as it opens, its items named one after the other.
inline constexpr const char* bagHolds = N_("Dans le sac : %s.");
// Said as the player takes an item of the bag in hand.
inline constexpr const char* inHand = N_("En main : %s");
} // namespace frame

// The screens around the story: the menu's buttons, OPTIONS, the pause veil.
namespace menu
{
inline constexpr const char* play = N_("Jouer");
inline constexpr const char* options = N_("Options");
inline constexpr const char* leave = N_("Quitter");
inline constexpr const char* back = N_("Retour");
} // namespace menu

namespace options
{
inline constexpr const char* back = menu::back;
// A slider, said with its volume.
inline constexpr const char* music = N_("Musique : %s");
inline constexpr const char* soundEffects = N_("Effets sonores : %s");
// A choice, said after its setting's label; the one chosen says so.
inline constexpr const char* choice = N_("%s, choisi");
} // namespace options

namespace pause
{
inline constexpr const char* title = N_("PAUSE");
inline constexpr const char* resume = N_("REPRENDRE");
inline constexpr const char* options = N_("OPTIONS");
inline constexpr const char* menu = N_("MENU");
inline constexpr const char* quit = N_("QUITTER");
// What the voice says of them: a word in capitals is spelt out.
inline constexpr const char* saidTitle = N_("Pause. %s");
inline constexpr const char* saidResume = N_("Reprendre");
inline constexpr const char* saidOptions = guide::menu::options;
inline constexpr const char* saidMenu = N_("Menu");
inline constexpr const char* saidQuit = guide::menu::leave;
} // namespace pause
} // namespace guide
