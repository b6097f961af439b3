#include "ResourceManifest.h"

#include "data/Layout.h"

namespace
{
using K = ResourceEntry;
constexpr unsigned full = 1920;
constexpr unsigned tall = 1080;
constexpr unsigned icon = layout::frame::iconSize;

ResourceEntry picture(const char* path, unsigned w = 0, unsigned h = 0)
{
    return {path, K::Picture, w, h};
}

ResourceEntry grouped(const char* path, const char* group)
{
    return {path, K::Picture, 0, 0, group};
}

ResourceEntry item(const char* name)
{
    return {std::string("_Game/Textures/Items/") + name + ".png", K::Picture, 0, 0, "", 170, 130};
}

ResourceEntry iconFile(const char* name)
{
    return {std::string("_Game/Textures/Icon/") + name + ".png", K::Picture, icon, icon, "icons"};
}

ResourceEntry sound(const char* name)
{
    return {std::string("_Game/Sounds/") + name + ".ogg", K::Effect};
}
} // namespace

const std::vector<ResourceEntry>& resourceManifest()
{
    static const std::vector<ResourceEntry> entries = {
        // Fonts and the shader.
        {"Fonts/font.ttf", K::Font},
        {"Fonts/Cardinal.ttf", K::Font},
        {"Shaders/LightShader.frag", K::Shader},
        // Front end.
        picture("_LoadingScreen/Textures/Loading Screen.png"),
        picture("_Intro/Textures/LogoVerk.png"),
        picture("_Menu/Textures/Background.png", full, tall),
        picture("_Menu/Textures/background.png", full, tall),
        picture("_Menu/Textures/PlayButton.png"),
        picture("_Menu/Textures/OptionsButton.png"),
        picture("_Menu/Textures/LeaveButton.png"),
        picture("_Menu/Textures/Validate clic.png", 2 * layout::menu::markFrameWidth,
                layout::menu::markFrameHeight),
        picture("_Menu/Textures/SoundBar.png"),
        picture("_Menu/Textures/SoundCursor.png"),
        picture("_Menu/Textures/MusicTitle.png"),
        picture("_Menu/Textures/SoundTitle.png"),
        picture("_Menu/Textures/BackButton.png"),
        grouped("_Game/Textures/curseur normal.png", "cursors"),
        grouped("_Game/Textures/curseur loupe.png", "cursors"),
        {"_Menu/Musics/menu.ogg", K::Music},
        {"_Menu/Musics/Credit.ogg", K::Music},
        sound("Player_Map_Writing_01"),
        sound("backButton"),
        // In-game frame.
        picture("_Game/Textures/DialogBox.png"),
        picture("_Game/Textures/Inventory.png"),
        picture("_Game/Textures/Description.png"),
        {"_Game/Textures/InventoryButton.png", K::Picture, 0, 0, "", 0, 0,
         layout::frame::inventoryButtonWidth, layout::frame::inventoryButtonHeight},
        picture("_Game/Textures/BubbleBox.png"),
        picture("_Game/Textures/BubbleBoxArrow.png"),
        picture("_Game/Textures/PauseButton.png"),
        item("Bras"),
        item("Corde"),
        item("Lampe torche"),
        item("Somnifère"),
        item("Clé"),
        item("Facture"),
        item("Flûte"),
        item("Clé de la moto des 7 lieues"),
        item("Poison"),
        item("Tournevis"),
        item("Grethel"),
        item("Super Glue"),
        iconFile("Hansel"),
        iconFile("Gretel"),
        iconFile("Cendrillon"),
        iconFile("Slayer"),
        iconFile("Gm"),
        iconFile("Chat_botte"),
        iconFile("Joueur_de_flute"),
        iconFile("Bear 1"),
        iconFile("Bear 2"),
        iconFile("Bear 3"),
        {"videos/debut de partie.mp4", K::Video},
        {"videos/Crédits.mp4", K::Video},
        // The house.
        picture("_Game/Textures/Charactere/hansel attaché.png", 6 * 746, 3 * 528),
        {"_Game/Textures/Trap/collider.psd", K::Mask},
        picture("_Game/Textures/LivingRoom/Background.png", full, tall),
        picture("_Game/Textures/LivingRoom/BackgroundBlack.png", full, tall),
        {"_Game/Textures/LivingRoom/collider.psd", K::Mask, full, tall},
        picture("_Game/Textures/MiniGame_chest/chest.png"),
        picture("_Game/Textures/MiniGame_chest/arrowUp.png"),
        picture("_Game/Textures/MiniGame_chest/arrowDown.png"),
        picture("_Game/Textures/MiniGame_chest/Bouton coffre.png"),
        {"_Game/Musics/La maison.ogg", K::Music},
        sound("Player_Eating_01"),
        sound("Player_Eating_02"),
        sound("pick ticket caisse"),
        sound("ouvre inventaire"),
        sound("clic boutons de coffre"),
        sound("ouverture coffre"),
        // The streets.
        picture("_Game/Textures/Background/Intersection_1Background.png", full, tall),
        picture("_Game/Textures/Background/Petit_chaperon_rougeBackground.png", full, tall),
        picture("_Game/Textures/Background/Intersection_3Background.png", full, tall),
        picture("_Game/Textures/Background/poster-flute.png", 2 * 150, 180),
        picture("_Game/Textures/Charactere/Cendrillon.png", 15 * 206, 2 * 346),
        picture("_Game/Textures/Charactere/Slayer.png", 6 * 230, 554),
        picture("_Game/Textures/Charactere/GM_normal.png", 2 * 141, 412),
        picture("_Game/Textures/Charactere/GM_dent.png", 4 * 141, 412),
        picture("_Game/Textures/Charactere/GM_oreille.png", 2 * 141, 412),
        picture("_Game/Textures/Charactere/GM_yeux.png", 8 * 141, 412),
        picture("_Game/Textures/Charactere/Chat_botte.png", 16 * 182, 248),
        picture("_Game/Textures/Charactere/Joueur de flute.png", 8 * 427, 2 * 502),
        picture("_Game/Textures/Charactere/rats.png", 4 * 193, 87),
        {"_Game/Musics/La rue.ogg", K::Music},
        sound("carosse"),
        sound("Slayer"),
        sound("miaulement chat"),
        sound("mort chat"),
        sound("crash voiture"),
        // The cabaret.
        picture("_Game/Textures/Background/VILLE-MaisonClose.png", full, tall),
        picture("_Game/Textures/Charactere/Grethel.png"),
        picture("_Game/Textures/Background/CORVILLE-sans-items.png", full, tall),
        picture("_Game/Textures/Background/CORVILLE-fin.png", full, tall),
        picture("_Game/Textures/Background/CORVILLE-fin-sans-clef.png", full, tall),
        picture("_Game/Textures/Background/Sprite-twerk.png", 12 * 320, 391),
        picture("_Game/Textures/Items/glue.png"),
        {"_Game/Musics/Le bar à Ptes.ogg", K::Music},
        sound("ours1"),
        sound("ours 2"),
        sound("ours3"),
        sound("poison verser"),
        sound("somnifère"),
        sound("moto qui démare"),
    };
    return entries;
}
