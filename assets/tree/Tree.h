#pragma once

#include "kit/Generator.h"

#include "data/Characters.h"
#include "data/Ids.h"
#include "data/Items.h"
#include "data/Resources.h"

#include <string>

// The resource tree. Every folder of it has the files that register and draw what lies in it, at
// the same place under assets/tree/ (tree/_Menu/Textures/Buttons.cpp writes the menu's buttons
// into _Menu/Textures/), each named after what it writes. A file is registered by the name the
// game gives it: its catalogue and key, its path in resource::file, or the row of its item or
// character; the game's resource table says where it lies.

// Registers every file of the resource tree; the languages' catalogues are copied from the
// folder where the build compiled them.
void addResourceTree(Generator& generator, const std::string& catalogues);

// locale/
void addCatalogues(Generator& generator, const std::string& compiled);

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
