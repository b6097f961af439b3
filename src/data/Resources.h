#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Every file the game reads: where it lies, which catalogue loads it under which key, and the
// size the game's code relies on; and the few files installed with it for the desktop. The catalogues, the
// resource generator and the tests all read this table; a file is added to the game by adding its row.
namespace resource
{
enum class Catalogue
{
    loadingScreenTextures,
    introTextures,
    menuTextures,
    gameTextures,
    // The characters' sheets, by speaker number (Characters.h).
    characterSheets,
    menuMusics,
    menuSounds,
    gameMusics,
    gameSounds,
    fonts,
    // Loaded by whoever needs it, by its path.
    none,
    // The game's icon at the desktop's usual sizes, and drawn in shapes for any size: installed
    // beside the game for the desktop's menus, never read by the game. The pictures' bounds are
    // the icon's sizes; the scalable one has none.
    desktopIcons,
};

// A file of a catalogue, by the key the catalogue holds it under. Every key the game, the generator
// and the tests use is one of the names below (an item's picture is keyed by the item's name,
// item::pictureKey), so that a misspelt key or catalogue does not compile.
struct Key
{
    Catalogue catalogue;
    std::string_view name;
    bool operator==(const Key&) const = default;
};

// The pictures of the loading screen, the intro, the menus and the game's frame and house.
namespace picture
{
constexpr Key loadingScreen{Catalogue::loadingScreenTextures, "Loading Screen.png"};
constexpr Key logo{Catalogue::introTextures, "LogoVerk.png"};
// The menu's first backdrop, which the menus draw no more; "Background" is the one they show.
constexpr Key plainMenuBackground{Catalogue::menuTextures, "background.png"};
constexpr Key menuBackground{Catalogue::menuTextures, "Background"};
constexpr Key playButton{Catalogue::menuTextures, "PlayButton"};
constexpr Key optionsButton{Catalogue::menuTextures, "OptionsButton"};
constexpr Key leaveButton{Catalogue::menuTextures, "LeaveButton"};
constexpr Key backButton{Catalogue::menuTextures, "BackButton"};
constexpr Key continueButton{Catalogue::menuTextures, "ContinueButton"};
// The mark beside a menu button: lit, then pressed.
constexpr Key buttonMark{Catalogue::menuTextures, "Validate"};
constexpr Key soundBar{Catalogue::menuTextures, "SoundBar"};
constexpr Key soundCursor{Catalogue::menuTextures, "SoundCursor"};
constexpr Key soundTitle{Catalogue::menuTextures, "SoundTitle"};
constexpr Key musicTitle{Catalogue::menuTextures, "MusicTitle"};
constexpr Key bubble{Catalogue::gameTextures, "BubbleDialog"};
constexpr Key bubbleArrow{Catalogue::gameTextures, "BubbleDialogArrow"};
constexpr Key dialogBox{Catalogue::gameTextures, "DialogBox"};
// The bag's panel.
constexpr Key inventory{Catalogue::gameTextures, "Inventory"};
// The strip under the bag where an item's description stands.
constexpr Key description{Catalogue::gameTextures, "Description"};
constexpr Key pauseButton{Catalogue::gameTextures, "PauseButton"};
constexpr Key inventoryButton{Catalogue::gameTextures, "InventoryButton"};
constexpr Key livingRoom{Catalogue::gameTextures, "Background_LivingRoom"};
constexpr Key darkLivingRoom{Catalogue::gameTextures, "Background_LivingRoomBlack"};
// The lit room once the receipt is found: the floor bare where it lay.
constexpr Key livingRoomWithoutReceipt{Catalogue::gameTextures, "Background_LivingRoomNoReceipt"};
constexpr Key chest{Catalogue::gameTextures, "Chest"};
constexpr Key arrowUp{Catalogue::gameTextures, "ArrowUp"};
constexpr Key arrowDown{Catalogue::gameTextures, "ArrowDown"};
constexpr Key chestButton{Catalogue::gameTextures, "Bouton coffre"};
} // namespace picture

namespace music
{
constexpr Key menu{Catalogue::menuMusics, "MenuMusic"};
constexpr Key credits{Catalogue::menuMusics, "Credit"};
constexpr Key house{Catalogue::gameMusics, "House"};
constexpr Key street{Catalogue::gameMusics, "Street"};
constexpr Key bar{Catalogue::gameMusics, "Bar"};
} // namespace music

namespace sound
{
constexpr Key click{Catalogue::menuSounds, "Click"};
constexpr Key backClick{Catalogue::menuSounds, "BackClick"};
constexpr Key trunkClick{Catalogue::gameSounds, "TrunkClick"};
constexpr Key carCrash{Catalogue::gameSounds, "CarCrash"};
constexpr Key cat{Catalogue::gameSounds, "Cat"};
constexpr Key catDeath{Catalogue::gameSounds, "CatDeath"};
constexpr Key motorbikeStart{Catalogue::gameSounds, "MotoStart"};
constexpr Key firstBear{Catalogue::gameSounds, "Bear1"};
constexpr Key secondBear{Catalogue::gameSounds, "Bear2"};
constexpr Key thirdBear{Catalogue::gameSounds, "Bear3"};
constexpr Key openTrunk{Catalogue::gameSounds, "OpenTrunk"};
constexpr Key gnawing{Catalogue::gameSounds, "PlayerEating1"};
constexpr Key chewing{Catalogue::gameSounds, "PlayerEating2"};
constexpr Key pouringPoison{Catalogue::gameSounds, "MakePoison"};
constexpr Key slayer{Catalogue::gameSounds, "Slayer"};
constexpr Key sleepingPill{Catalogue::gameSounds, "SleepingPill"};
constexpr Key carriage{Catalogue::gameSounds, "Carosse"};
constexpr Key openInventory{Catalogue::gameSounds, "OpenInventory"};
constexpr Key receipt{Catalogue::gameSounds, "PickReciept"};
} // namespace sound

// The size of a picture, in pixels.
struct Size
{
    unsigned width;
    unsigned height;
    bool operator==(const Size&) const = default;
};

struct Resource
{
    Catalogue catalogue;
    // The key in its catalogue; empty for a file loaded by path.
    std::string_view key;
    // The game path, relative to the folder that holds the game binary.
    const char* path;
    // The largest picture the game's code can use here: frames cut from a sheet, pictures drawn at
    // their own size over the whole view, masks stretched over it. Nothing for a picture whose
    // size the game takes from the file.
    std::optional<Size> bound = std::nullopt;
};

// The files loaded by path.
namespace file
{
// The dialogue face, also its key in the font catalogue.
constexpr const char* textFont = "../Resources/Fonts/font.ttf";
constexpr const char* lightShader = "../Resources/Shaders/LightShader.frag";
constexpr const char* openingFilm = "../Resources/videos/debut de partie.mp4";
constexpr const char* creditsFilm = "../Resources/videos/Crédits.mp4";
constexpr const char* normalCursor = "../Resources/_Game/Textures/curseur normal.png";
constexpr const char* magnifierCursor = "../Resources/_Game/Textures/curseur loupe.png";
constexpr const char* trapMask = "../Resources/_Game/Textures/Trap/collider.psd";
constexpr const char* livingRoomMask = "../Resources/_Game/Textures/LivingRoom/collider.psd";
constexpr const char* firstCrossing = "../Resources/_Game/Textures/Background/Intersection_1Background.png";
constexpr const char* grandmothersStreet =
    "../Resources/_Game/Textures/Background/Petit_chaperon_rougeBackground.png";
constexpr const char* thirdCrossing = "../Resources/_Game/Textures/Background/Intersection_3Background.png";
constexpr const char* flutePoster = "../Resources/_Game/Textures/Background/poster-flute.png";
constexpr const char* rats = "../Resources/_Game/Textures/Charactere/rats.png";
constexpr const char* cabaretStreet = "../Resources/_Game/Textures/Background/VILLE-MaisonClose.png";
constexpr const char* bar = "../Resources/_Game/Textures/Background/CORVILLE-sans-items.png";
constexpr const char* barAfterBears = "../Resources/_Game/Textures/Background/CORVILLE-fin.png";
constexpr const char* barAfterBearsNoKey =
    "../Resources/_Game/Textures/Background/CORVILLE-fin-sans-clef.png";
constexpr const char* grethelOnBike = "../Resources/_Game/Textures/Charactere/Grethel.png";
constexpr const char* grethelCaged = "../Resources/_Game/Textures/Background/CORVILLE-Grethel.png";
constexpr const char* glueOnShelf = "../Resources/_Game/Textures/Items/glue.png";
constexpr const char* dancer = "../Resources/_Game/Textures/Background/Sprite-twerk.png";
// The game's icon on its own window, which the desktop shows in its task bar and switcher.
constexpr const char* windowIcon = "../Resources/WindowIcon.png";
} // namespace file

namespace font
{
// The dialogue face, keyed by its path.
constexpr Key text{Catalogue::fonts, file::textFont};
constexpr Key cardinal{Catalogue::fonts, "Cardinal"};
} // namespace font

// The game's name on the desktop, also the name of its icon there.
constexpr const char* appId = "io.github.vessane";

// Every file of the resource tree, each once: the catalogues in the order they load their files
// (the items' pictures and the characters' sheets and icons come from their own rows), the files
// loaded by path, then the desktop's icons.
const std::vector<Resource>& table();
// The rows of one catalogue, in the order it loads them.
std::vector<Resource> rowsOf(Catalogue catalogue);
// The row of a key, or null.
const Resource* find(Key key);
// The row of a game path, or null.
const Resource* find(std::string_view gamePath);
// Whether the file is a picture or a film that holds words: the resource tree then holds it once
// for every language, at language::picturePath.
bool holdsWords(std::string_view gamePath);
// The path below the resource folder: "../Resources/Fonts/font.ttf" gives "Fonts/font.ttf".
std::string belowResourceFolder(std::string_view gamePath);
} // namespace resource
