#pragma once

// Marks a text that the player reads or hears, written in the game's own language, French: the
// catalogues' template gathers every N_("...") of the sources (xgettext --keyword=N_), and the
// text is translated where it is shown (translated(), core/Language.h). The French words are the
// key under which every catalogue holds the text.
constexpr const char* N_(const char* french)
{
    return french;
}

// The named texts of the screens around the story, so that the game and the tests ask the same
// catalogue for them.
namespace text
{
namespace options
{
inline constexpr const char* language = N_("Langue :");
inline constexpr const char* readAloud = N_("Lecture à voix haute :");
inline constexpr const char* yes = N_("oui");
inline constexpr const char* no = N_("non");
inline constexpr const char* textSpeed = N_("Vitesse du texte :");
inline constexpr const char* slow = N_("lente");
inline constexpr const char* normal = N_("normale");
inline constexpr const char* instant = N_("instantanée");
inline constexpr const char* hotspots = N_("Zones cliquables :");
inline constexpr const char* hold = N_("en maintenant Tab");
inline constexpr const char* toggle = N_("Tab allume et éteint");
inline constexpr const char* tabLine = N_("Tab : montre tout ce qui peut être cliqué");
} // namespace options

namespace frame
{
// The word on the bag's plate that closes it.
inline constexpr const char* back = N_("RETOUR");
// Put before a line where the box shows a name instead of a face.
inline constexpr const char* namedLine = N_("%s : ");
} // namespace frame

namespace endings
{
// The bad endings: what is typed, and what stays on screen once typed where it differs.
inline constexpr const char* ridingAloneTyped = N_("Oops, ma soeur !\n Tant pit.");
inline constexpr const char* ridingAlone = N_("Oops, ma soeur !\n Tant pis.");
inline constexpr const char* carriage =
    N_("Les douze coups de minuit ayant retenti, le carrosse se mit à rétrécir.\n"
       "Malheureusement, ses passagers n'étaient pas dotés de cette capacité.");
inline constexpr const char* grandmothers =
    N_("C'est ainsi que Hansel servit de repas, comme ils aurait du finir dans le conte original...");
inline constexpr const char* catTyped =
    N_("Le chat botté prit alors la main du jeune Hansel, et le guida,\n\t\tjusqu'à ce qu'une voiture les "
       "heurte "
       "tout les deux.\nUne fin peu originale pour un chat,mais pas pour un petit garçon.");
inline constexpr const char* cat =
    N_("Le chat botté prit alors la main du jeune Hansel, et le guida,\n\t\tjusqu'à ce qu'une voiture les "
       "heurta "
       "tout les deux.\nUne fin peu originale pour un chat,mais pas pour un petit garçon.");
inline constexpr const char* cabaret = N_("C'est ainsi que Hansel fut capturé avec sa soeur et prostitué...\n"
                                          "Ses parents n'ont même pas reçu d'argent cette fois-ci...");
// Shown in large letters once a bad ending is told.
inline constexpr const char* end = N_("FIN");

// The good ending, where the crew cuts the narrator short; he then rattles off the rest.
inline constexpr const char* interruption =
    N_("Et c'est ainsi que Hansel et Grethel se sont échappés de l'emprise des vilains ours pas gentils.\n"
       "Ils vécurent alors très heureux et eurent beaucoup d'enf...");
inline constexpr const char* afterInterruption =
    N_("\nLes gars ! Je peux pas dire ça ! On a des standards ! Déjà que l'histoire est un peu limite...");
} // namespace endings

namespace commandLine
{
inline constexpr const char* usage =
    N_("Usage: vessane [--fullscreen | --windowed]\n"
       "A point-and-click adventure game in French and English: one night in a grim fairy-tale town.\n"
       "\n"
       "  --fullscreen  play fullscreen at the desktop's size (the default)\n"
       "  --windowed    play in a window\n"
       "  -h, --help    show this help and end\n"
       "  --version     show the version and end\n"
       "\n"
       "In the game: F5 switches between fullscreen and a window, Escape quits.\n"
       "The volumes and choices made in OPTIONS are kept in\n"
       "$XDG_CONFIG_HOME/vessane/settings.ini\n"
       "(~/.config/vessane/settings.ini when XDG_CONFIG_HOME is not set).\n"
       "Until a language is chosen there, the game speaks English when LANGUAGE,\n"
       "LC_ALL, LC_MESSAGES or LANG asks for it (en...), and French otherwise.\n");
// The one line about an argument the game does not know.
inline constexpr const char* unknownArgument =
    N_("vessane: unknown argument '%s' (vessane --help lists the options)");
// The one line when the usage or the version cannot be written (a full disk), with the reason.
inline constexpr const char* usageUnwritten = N_("vessane: the usage cannot be written (%s)");
inline constexpr const char* versionUnwritten = N_("vessane: the version cannot be written (%s)");
} // namespace commandLine

// The words painted into the pictures: the generator paints each picture once in every language,
// with these words translated.
namespace pictures
{
inline constexpr const char* loading = N_("Chargement…");
inline constexpr const char* studioMotto = N_("jeux et contes");
inline constexpr const char* play = N_("JOUER");
inline constexpr const char* options = N_("OPTIONS");
inline constexpr const char* leave = N_("QUITTER");
inline constexpr const char* continueGame = N_("CONTINUER");
inline constexpr const char* back = frame::back;
inline constexpr const char* music = N_("MUSIQUE");
inline constexpr const char* soundEffects = N_("EFFETS SONORES");
inline constexpr const char* bag = N_("SAC");
inline constexpr const char* open = N_("OUVRIR");
inline constexpr const char* firstCrossing = N_("CARREFOUR DES CONTES");
inline constexpr const char* thirdCrossing = N_("RUE DES TROIS RATS");
inline constexpr const char* grocer = N_("ÉPICERIE");
inline constexpr const char* forest = N_("FORÊT");
inline constexpr const char* town = N_("VILLE");
inline constexpr const char* concert = N_("CONCERT");
inline constexpr const char* ofFlute = N_("de flûte");
inline constexpr const char* concertPlace = N_("Ce soir — Place des Contes");
inline constexpr const char* cabaret = N_("CABARET");
inline constexpr const char* tonight = N_("CE SOIR");
inline constexpr const char* goldilocks = N_("Boucle d'Or");
inline constexpr const char* andHerFeathers = N_("et ses plumes");
inline constexpr const char* threeBears = N_("Les Trois Ours");
inline constexpr const char* exit = N_("SORTIE");
// The opening film's narration.
inline constexpr const char* onceUponATime =
    N_("Il était une fois, par une nuit d'hiver, une ville endormie…");
inline constexpr const char* crookedHouse =
    N_("Dans une maison de travers vivaient Hansel et sa sœur Grethel.");
inline constexpr const char* soldThatNight =
    N_("Cette nuit-là, leurs parents vendirent Grethel à un inconnu.");
inline constexpr const char* wokeUpTied = N_("Et Hansel, lui, se réveilla ligoté…");
} // namespace pictures
} // namespace text
