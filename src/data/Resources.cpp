#include "data/Resources.h"

#include "data/Characters.h"
#include "data/Items.h"
#include "data/Layout.h"

#include <algorithm>
#include <iterator>
#include <span>

namespace resource
{
namespace
{
using C = Catalogue;
namespace lm = layout::menu;
namespace ls = layout::streets;
namespace lc = layout::cabaret;

constexpr Size view{layout::viewWidth, layout::viewHeight};
constexpr Size icon{layout::frame::iconSize, layout::frame::iconSize};

Size sheet(std::span<const layout::SheetRow> rows)
{
    const layout::SheetSize size = layout::sheetSize(rows);
    return {static_cast<unsigned>(size.width), static_cast<unsigned>(size.height)};
}

// The pictures of the front end and of the game's frame before the items' pictures.
std::vector<Resource> frontEndAndFrame()
{
    return {
        {C::loadingScreenTextures, "Loading Screen.png",
         "../resources/_LoadingScreen/Textures/Loading Screen.png"},
        {C::introTextures, "LogoVerk.png", "../resources/_Intro/Textures/LogoVerk.png"},
        {C::menuTextures, "background.png", "../resources/_Menu/Textures/background.png", view},
        {C::menuTextures, "PlayButton", "../resources/_Menu/Textures/PlayButton.png"},
        {C::menuTextures, "OptionsButton", "../resources/_Menu/Textures/OptionsButton.png"},
        {C::menuTextures, "LeaveButton", "../resources/_Menu/Textures/LeaveButton.png"},
        {C::menuTextures, "Validate", "../resources/_Menu/Textures/Validate clic.png",
         sheet({&lm::markStrip, 1})},
        {C::menuTextures, "Background", "../resources/_Menu/Textures/Background.png", view},
        {C::menuTextures, "SoundBar", "../resources/_Menu/Textures/SoundBar.png"},
        {C::menuTextures, "SoundCursor", "../resources/_Menu/Textures/SoundCursor.png"},
        {C::menuTextures, "SoundTitle", "../resources/_Menu/Textures/SoundTitle.png"},
        {C::menuTextures, "MusicTitle", "../resources/_Menu/Textures/MusicTitle.png"},
        {C::menuTextures, "BackButton", "../resources/_Menu/Textures/BackButton.png"},
        {C::gameTextures, "BubbleDialog", "../resources/_Game/Textures/BubbleBox.png"},
        {C::gameTextures, "BubbleDialogArrow", "../resources/_Game/Textures/BubbleBoxArrow.png"},
        {C::gameTextures, "DialogBox", "../resources/_Game/Textures/DialogBox.png"},
        {C::gameTextures, "Inventory", "../resources/_Game/Textures/Inventory.png"},
        {C::gameTextures, "Description", "../resources/_Game/Textures/Description.png"},
    };
}

// The game's pictures after the items'.
std::vector<Resource> houseAndButtons()
{
    return {
        {C::gameTextures, "PauseButton", "../resources/_Game/Textures/PauseButton.png"},
        {C::gameTextures, "InventoryButton", "../resources/_Game/Textures/InventoryButton.png"},
        {C::gameTextures, "Background_LivingRoom", "../resources/_Game/Textures/LivingRoom/Background.png",
         view},
        {C::gameTextures, "Background_LivingRoomBlack",
         "../resources/_Game/Textures/LivingRoom/BackgroundBlack.png", view},
        {C::gameTextures, "Background_LivingRoomNoReceipt",
         "../resources/_Game/Textures/LivingRoom/Background-sans-ticket.png", view},
        {C::gameTextures, "Chest", "../resources/_Game/Textures/MiniGame_chest/chest.png"},
        {C::gameTextures, "ArrowUp", "../resources/_Game/Textures/MiniGame_chest/arrowUp.png"},
        {C::gameTextures, "ArrowDown", "../resources/_Game/Textures/MiniGame_chest/arrowDown.png"},
        {C::gameTextures, "Bouton coffre", "../resources/_Game/Textures/MiniGame_chest/Bouton coffre.png"},
    };
}

std::vector<Resource> soundsAndFonts()
{
    return {
        {C::menuMusics, "MenuMusic", "../Resources/_Menu/Musics/menu.ogg"},
        {C::menuMusics, "Credit", "../Resources/_Menu/Musics/Credit.ogg"},
        {C::menuSounds, "Click", "../Resources/_Game/Sounds/Player_Map_Writing_01.ogg"},
        {C::menuSounds, "BackClick", "../Resources/_Game/Sounds/backButton.ogg"},
        {C::gameMusics, "House", "../Resources/_Game/Musics/La maison.ogg"},
        {C::gameMusics, "Street", "../Resources/_Game/Musics/La rue.ogg"},
        {C::gameMusics, "Bar", "../Resources/_Game/Musics/Le bar à Ptes.ogg"},
        {C::gameSounds, "TrunkClick", "../Resources/_Game/Sounds/clic boutons de coffre.ogg"},
        {C::gameSounds, "CarCrash", "../Resources/_Game/Sounds/crash voiture.ogg"},
        {C::gameSounds, "Cat", "../Resources/_Game/Sounds/miaulement chat.ogg"},
        {C::gameSounds, "CatDeath", "../Resources/_Game/Sounds/mort chat.ogg"},
        {C::gameSounds, "MotoStart", "../Resources/_Game/Sounds/moto qui démare.ogg"},
        {C::gameSounds, "Bear1", "../Resources/_Game/Sounds/ours1.ogg"},
        {C::gameSounds, "Bear2", "../Resources/_Game/Sounds/ours 2.ogg"},
        {C::gameSounds, "Bear3", "../Resources/_Game/Sounds/ours3.ogg"},
        {C::gameSounds, "OpenTrunk", "../Resources/_Game/Sounds/ouverture coffre.ogg"},
        {C::gameSounds, "PlayerEating1", "../Resources/_Game/Sounds/Player_Eating_01.ogg"},
        {C::gameSounds, "PlayerEating2", "../Resources/_Game/Sounds/Player_Eating_02.ogg"},
        {C::gameSounds, "MakePoison", "../Resources/_Game/Sounds/poison verser.ogg"},
        {C::gameSounds, "Slayer", "../Resources/_Game/Sounds/Slayer.ogg"},
        {C::gameSounds, "SleepingPill", "../Resources/_Game/Sounds/somnifère.ogg"},
        {C::gameSounds, "Carosse", "../Resources/_Game/Sounds/carosse.ogg"},
        {C::gameSounds, "OpenInventory", "../Resources/_Game/Sounds/ouvre inventaire.ogg"},
        {C::gameSounds, "PickReciept", "../Resources/_Game/Sounds/pick ticket caisse.ogg"},
        {C::fonts, file::textFont, file::textFont},
        {C::fonts, "Cardinal", "../Resources/Fonts/Cardinal.ttf"},
    };
}

std::vector<Resource> byPath()
{
    return {
        {C::none, "", file::lightShader},
        {C::none, "", file::openingFilm},
        {C::none, "", file::creditsFilm},
        {C::none, "", file::normalCursor},
        {C::none, "", file::magnifierCursor},
        {C::none, "", file::trapMask},
        {C::none, "", file::livingRoomMask, view},
        {C::none, "", file::firstCrossing, view},
        {C::none, "", file::grandmothersStreet, view},
        {C::none, "", file::thirdCrossing, view},
        {C::none, "", file::flutePoster, sheet({&ls::posterStrip, 1})},
        {C::none, "", file::rats, sheet({&ls::ratsCharmed, 1})},
        {C::none, "", file::cabaretStreet, view},
        {C::none, "", file::bar, view},
        {C::none, "", file::barAfterBears, view},
        {C::none, "", file::barAfterBearsNoKey, view},
        {C::none, "", file::grethelOnBike},
        {C::none, "", file::grethelCaged,
         Size{static_cast<unsigned>(lc::grethel.width), static_cast<unsigned>(lc::grethel.height)}},
        {C::none, "", file::glueOnShelf},
        {C::none, "", file::dancer, sheet({&lc::dancerStrip, 1})},
    };
}

constexpr unsigned desktopIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

// The icon theme's folders hold the icon of each size under the game's name.
std::vector<Resource> desktopIcons()
{
    // Written once, and kept as long as the table that points at them.
    static const std::vector<std::string> paths = []
    {
        std::vector<std::string> named;
        for (const unsigned size : desktopIconSizes)
        {
            const std::string side = std::to_string(size);
            named.push_back("../Resources/icons/hicolor/" + side + "x" + side + "/apps/" + appId + ".png");
        }
        return named;
    }();
    std::vector<Resource> rows;
    for (std::size_t i = 0; i < paths.size(); ++i)
        rows.push_back(
            {C::desktopIcons, "", paths[i].c_str(), Size{desktopIconSizes[i], desktopIconSizes[i]}});
    return rows;
}

void append(std::vector<Resource>& rows, const std::vector<Resource>& more)
{
    rows.insert(rows.end(), more.begin(), more.end());
}

std::vector<Resource> everyRow()
{
    std::vector<Resource> rows = frontEndAndFrame();
    for (const item::Row& item : item::rows)
        rows.push_back({C::gameTextures, item.name, item.picture});
    append(rows, houseAndButtons());
    for (const speaker::Row& speaker : speaker::rows)
        if (speaker.sheet)
            rows.push_back({C::characterSheets, speaker.name, speaker.sheet, sheet(speaker.sheetRows)});
    append(rows, soundsAndFonts());
    // Speakers who share a portrait share its file.
    for (const speaker::Row& speaker : speaker::rows)
        if (std::none_of(rows.begin(), rows.end(),
                         [&](const Resource& row) { return std::string_view(row.path) == speaker.icon; }))
            rows.push_back({C::none, "", speaker.icon, icon});
    append(rows, byPath());
    append(rows, desktopIcons());
    return rows;
}

std::string_view withoutFirstFolder(std::string_view path)
{
    const std::size_t slash = path.find('/');
    return slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
}
} // namespace

const std::vector<Resource>& table()
{
    static const std::vector<Resource> rows = everyRow();
    return rows;
}

std::vector<Resource> rowsOf(Catalogue catalogue)
{
    std::vector<Resource> rows;
    std::copy_if(table().begin(), table().end(), std::back_inserter(rows),
                 [catalogue](const Resource& row) { return row.catalogue == catalogue; });
    return rows;
}

const Resource* find(Catalogue catalogue, std::string_view key)
{
    const auto found =
        std::find_if(table().begin(), table().end(),
                     [&](const Resource& row) { return row.catalogue == catalogue && row.key == key; });
    return found == table().end() ? nullptr : &*found;
}

const Resource* find(std::string_view gamePath)
{
    const std::string below = belowResourceFolder(gamePath);
    const auto found =
        std::find_if(table().begin(), table().end(),
                     [&](const Resource& row) { return belowResourceFolder(row.path) == below; });
    return found == table().end() ? nullptr : &*found;
}

std::string belowResourceFolder(std::string_view gamePath)
{
    if (gamePath.starts_with("../"))
        gamePath.remove_prefix(3);
    return std::string(withoutFirstFolder(gamePath));
}
} // namespace resource
