#pragma once

#include "kit/Generator.h"

// The resource tree. Every folder of it has the files that register and draw what lies in it, at
// the same place under assets/tree/ (tree/_Menu/Textures/Buttons.cpp writes the menu's buttons
// into _Menu/Textures/), each named after what it writes.

// The folders of the resource tree, each written once.
namespace folder
{
constexpr const char* fonts = "Fonts/";
constexpr const char* shaders = "Shaders/";
constexpr const char* intro = "_Intro/Textures/";
constexpr const char* loadingScreen = "_LoadingScreen/Textures/";
constexpr const char* menuTextures = "_Menu/Textures/";
constexpr const char* menuMusics = "_Menu/Musics/";
constexpr const char* gameMusics = "_Game/Musics/";
constexpr const char* gameSounds = "_Game/Sounds/";
constexpr const char* gameTextures = "_Game/Textures/";
constexpr const char* icons = "_Game/Textures/Icon/";
constexpr const char* items = "_Game/Textures/Items/";
constexpr const char* characters = "_Game/Textures/Charactere/";
constexpr const char* backgrounds = "_Game/Textures/Background/";
constexpr const char* livingRoom = "_Game/Textures/LivingRoom/";
constexpr const char* trap = "_Game/Textures/Trap/";
constexpr const char* chest = "_Game/Textures/MiniGame_chest/";
constexpr const char* videos = "videos/";
// The desktop's icon theme: installed beside the game's data, never read by the game.
constexpr const char* desktopIcons = "icons/hicolor/";
} // namespace folder

// The game's name on the desktop, that of its icon among them.
constexpr const char* appId = "io.github.vessane";

// Registers every file of the resource tree.
void addResourceTree(Generator& generator);

// Fonts/, Shaders/
void addFonts(Generator& generator);
void addLightShader(Generator& generator);
// _Intro/Textures/, _LoadingScreen/Textures/
void addLogo(Generator& generator);
void addLoadingPicture(Generator& generator);
// _Menu/Textures/
void addMenuBackgrounds(Generator& generator);
void addMenuButtons(Generator& generator);
void addMenuMark(Generator& generator);
void addMenuSliders(Generator& generator);
// _Menu/Musics/, _Game/Musics/, _Game/Sounds/
void addMenuMusics(Generator& generator);
void addGameMusics(Generator& generator);
void addSounds(Generator& generator);
// _Game/Textures/
void addDialogueBoxes(Generator& generator);
void addInventory(Generator& generator);
void addPauseButton(Generator& generator);
void addPointers(Generator& generator);
// _Game/Textures/Icon/, _Game/Textures/Items/
void addIcons(Generator& generator);
void addItems(Generator& generator);
// _Game/Textures/Charactere/
void addHanselSheet(Generator& generator);
void addCoachwomanSheet(Generator& generator);
void addSlayerSheet(Generator& generator);
void addGrandmotherSheets(Generator& generator);
void addCatSheet(Generator& generator);
void addPiperSheet(Generator& generator);
void addRatsSheet(Generator& generator);
void addGrethelOnBike(Generator& generator);
// _Game/Textures/Background/
void addFirstCrossing(Generator& generator);
void addGrandmothersStreet(Generator& generator);
void addThirdCrossing(Generator& generator);
void addFlutePoster(Generator& generator);
void addCabaretStreet(Generator& generator);
void addBar(Generator& generator);
void addDancerSheet(Generator& generator);
// _Game/Textures/LivingRoom/, _Game/Textures/Trap/, _Game/Textures/MiniGame_chest/
void addLivingRoom(Generator& generator);
void addTrapMask(Generator& generator);
void addChest(Generator& generator);
// videos/
void addOpeningFilm(Generator& generator);
void addCreditsFilm(Generator& generator);
// icons/hicolor/
void addAppIcon(Generator& generator);
