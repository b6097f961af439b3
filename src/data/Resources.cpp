/*
 * Builds the game's one ordered list of files and answers lookups in it by catalogue, by key or by
 * path. The first call of table() runs everyRow(), which joins the helpers' lists, adds the items'
 * and speakers' rows, derives the translated copies from what is gathered so far and ends with the
 * desktop icons. The list stays unchanged afterwards, so the pointers that find() returns keep
 * pointing at their rows. Rows hold bare pointers to their paths, so the paths put together at run
 * time are kept in static storage.
 */
#include "data/Resources.h"

#include "data/Characters.h"
#include "data/Items.h"
#include "data/Languages.h"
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

// The path is kept as a pointer and the key's name as a view, neither copied, so both must outlive
// the table, as string literals do.
Resource of(Key key, const char* path, std::optional<Size> bound = std::nullopt)
{
    return {key.catalogue, key.name, path, bound};
}

// The bound of a whole sheet, worked out from the rows of frames cut from it, so that it follows
// the layout when a frame changes.
Size sheet(std::span<const layout::SheetRow> rows)
{
    const layout::SheetSize size = layout::sheetSize(rows);
    return {static_cast<unsigned>(size.width), static_cast<unsigned>(size.height)};
}

// The pictures of the front end and of the game's frame before the items' pictures.
std::vector<Resource> frontEndAndFrame()
{
    // Within a catalogue, the order of these rows is the order in which rowsOf() hands them out.
    // {&lm::markStrip, 1} makes a span of one row, since sheet() takes a list and the mark has a
    // single strip.
    return {
        of(picture::loadingScreen, "../resources/_LoadingScreen/Textures/Loading Screen.png"),
        of(picture::logo, "../resources/_Intro/Textures/LogoVerk.png"),
        of(picture::plainMenuBackground, "../resources/_Menu/Textures/background.png", view),
        of(picture::playButton, "../resources/_Menu/Textures/PlayButton.png"),
        of(picture::optionsButton, "../resources/_Menu/Textures/OptionsButton.png"),
        of(picture::leaveButton, "../resources/_Menu/Textures/LeaveButton.png"),
        of(picture::continueButton, "../resources/_Menu/Textures/ContinueButton.png"),
        of(picture::buttonMark, "../resources/_Menu/Textures/Validate clic.png", sheet({&lm::markStrip, 1})),
        of(picture::menuBackground, "../resources/_Menu/Textures/Background.png", view),
        of(picture::soundBar, "../resources/_Menu/Textures/SoundBar.png"),
        of(picture::soundCursor, "../resources/_Menu/Textures/SoundCursor.png"),
        of(picture::soundTitle, "../resources/_Menu/Textures/SoundTitle.png"),
        of(picture::musicTitle, "../resources/_Menu/Textures/MusicTitle.png"),
        of(picture::backButton, "../resources/_Menu/Textures/BackButton.png"),
        of(picture::bubble, "../resources/_Game/Textures/BubbleBox.png"),
        of(picture::bubbleArrow, "../resources/_Game/Textures/BubbleBoxArrow.png"),
        of(picture::dialogBox, "../resources/_Game/Textures/DialogBox.png"),
        of(picture::inventory, "../resources/_Game/Textures/Inventory.png"),
        of(picture::description, "../resources/_Game/Textures/Description.png"),
    };
}

// The game's pictures after the items'.
std::vector<Resource> houseAndButtons()
{
    return {
        of(picture::pauseButton, "../resources/_Game/Textures/PauseButton.png"),
        of(picture::inventoryButton, "../resources/_Game/Textures/InventoryButton.png"),
        of(picture::livingRoom, "../resources/_Game/Textures/LivingRoom/Background.png", view),
        of(picture::darkLivingRoom, "../resources/_Game/Textures/LivingRoom/BackgroundBlack.png", view),
        of(picture::livingRoomWithoutReceipt,
           "../resources/_Game/Textures/LivingRoom/Background-sans-ticket.png", view),
        of(picture::chest, "../resources/_Game/Textures/MiniGame_chest/chest.png"),
        of(picture::arrowUp, "../resources/_Game/Textures/MiniGame_chest/arrowUp.png"),
        of(picture::arrowDown, "../resources/_Game/Textures/MiniGame_chest/arrowDown.png"),
        of(picture::chestButton, "../resources/_Game/Textures/MiniGame_chest/Bouton coffre.png"),
    };
}

// A key's catalogue and its file's folder are independent: sound::click belongs to menuSounds
// while its file lies among the game's sounds. Moving a file changes the path here and leaves the
// key alone.
std::vector<Resource> soundsAndFonts()
{
    return {
        of(music::menu, "../Resources/_Menu/Musics/menu.ogg"),
        of(music::credits, "../Resources/_Menu/Musics/Credit.ogg"),
        of(sound::click, "../Resources/_Game/Sounds/Player_Map_Writing_01.ogg"),
        of(sound::backClick, "../Resources/_Game/Sounds/backButton.ogg"),
        of(music::house, "../Resources/_Game/Musics/La maison.ogg"),
        of(music::street, "../Resources/_Game/Musics/La rue.ogg"),
        of(music::bar, "../Resources/_Game/Musics/Le bar à Ptes.ogg"),
        of(sound::trunkClick, "../Resources/_Game/Sounds/clic boutons de coffre.ogg"),
        of(sound::carCrash, "../Resources/_Game/Sounds/crash voiture.ogg"),
        of(sound::cat, "../Resources/_Game/Sounds/miaulement chat.ogg"),
        of(sound::catDeath, "../Resources/_Game/Sounds/mort chat.ogg"),
        of(sound::motorbikeStart, "../Resources/_Game/Sounds/moto qui démare.ogg"),
        of(sound::firstBear, "../Resources/_Game/Sounds/ours1.ogg"),
        of(sound::secondBear, "../Resources/_Game/Sounds/ours 2.ogg"),
        of(sound::thirdBear, "../Resources/_Game/Sounds/ours3.ogg"),
        of(sound::openTrunk, "../Resources/_Game/Sounds/ouverture coffre.ogg"),
        of(sound::gnawing, "../Resources/_Game/Sounds/Player_Eating_01.ogg"),
        of(sound::chewing, "../Resources/_Game/Sounds/Player_Eating_02.ogg"),
        of(sound::pouringPoison, "../Resources/_Game/Sounds/poison verser.ogg"),
        of(sound::slayer, "../Resources/_Game/Sounds/Slayer.ogg"),
        of(sound::sleepingPill, "../Resources/_Game/Sounds/somnifère.ogg"),
        of(sound::carriage, "../Resources/_Game/Sounds/carosse.ogg"),
        of(sound::openInventory, "../Resources/_Game/Sounds/ouvre inventaire.ogg"),
        of(sound::receipt, "../Resources/_Game/Sounds/pick ticket caisse.ogg"),
        of(font::text, file::textFont),
        of(font::cardinal, "../Resources/Fonts/Cardinal.ttf"),
    };
}

// With an empty key, these rows cannot be told apart by find(Key); they are looked up by path.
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
        {C::none, "", file::windowIcon, Size{128, 128}},
    };
}

// Each size serves as folder name and as bound, so a number added here needs an icon of that size
// in the tree.
constexpr unsigned desktopIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

// The icon theme's folders hold the icon of each size under the game's name, and the scalable one.
std::vector<Resource> desktopIcons()
{
    // Written once, and kept as long as the table that points at them.
    static const std::vector<std::string> paths = []
    {
        std::vector<std::string> named;
        for (const unsigned size : desktopIconSizes)
        {
            // Size 48 gives "../Resources/icons/hicolor/48x48/apps/io.github.vessane.png".
            const std::string side = std::to_string(size);
            named.push_back("../Resources/icons/hicolor/" + side + "x" + side + "/apps/" + appId + ".png");
        }
        return named;
    }();
    // The list of paths is complete before the first c_str() is taken. A string added later could
    // move the others and leave earlier rows with dangling pointers.
    std::vector<Resource> rows;
    for (std::size_t i = 0; i < paths.size(); ++i)
        rows.push_back(
            {C::desktopIcons, "", paths[i].c_str(), Size{desktopIconSizes[i], desktopIconSizes[i]}});
    // Static for the same reason as the paths above: the row points into this string.
    static const std::string scalable =
        std::string("../Resources/icons/hicolor/scalable/apps/") + appId + ".svg";
    rows.push_back({C::desktopIcons, "", scalable.c_str()});
    return rows;
}

// The pictures and films that hold words, by their key or, for those loaded by path, their path.
constexpr std::string_view wordedKeys[] = {
    "Loading Screen.png", "LogoVerk.png", "PlayButton", "OptionsButton", "LeaveButton",  "ContinueButton",
    "BackButton",         "SoundTitle",   "MusicTitle", "Inventory",     "Bouton coffre"};
// Held as string views so that they compare by their characters: a path of the same spelling
// matches wherever its text is stored.
constexpr std::string_view wordedFiles[] = {
    file::openingFilm,   file::creditsFilm,       file::firstCrossing, file::grandmothersStreet,
    file::thirdCrossing, file::flutePoster,       file::cabaretStreet, file::bar,
    file::barAfterBears, file::barAfterBearsNoKey};

// The key is compared without its catalogue, so a picture without words must not take one of the
// names in wordedKeys, even in another catalogue.
bool worded(const Resource& row)
{
    return std::find(std::begin(wordedKeys), std::end(wordedKeys), row.key) != std::end(wordedKeys) ||
           std::find(std::begin(wordedFiles), std::end(wordedFiles), row.path) != std::end(wordedFiles);
}

// Each language's catalogue, and its copy of every picture and film that holds words, with the
// French one's bound.
std::vector<Resource> translations(const std::vector<Resource>& french)
{
    // Written once, and kept as long as the table that points at them.
    static const std::vector<std::pair<std::string, std::optional<Size>>> files = [&french]
    {
        // The first call settles this list from the rows given then; a later call with other rows
        // would return the same files. That suits its one caller, everyRow(), which table() runs
        // once.
        std::vector<std::pair<std::string, std::optional<Size>>> named;
        // French is skipped: its pictures are the rows passed in, and its words stand in the
        // sources. The languages to translate must therefore be numbered above it.
        for (int language = language::french + 1; language < language::count; ++language)
        {
            // The result is dereferenced untested, so each language after French must have a
            // catalogue path.
            named.emplace_back(*language::cataloguePath(language), std::nullopt);
            for (const Resource& row : french)
                if (worded(row))
                    named.emplace_back(language::picturePath(row.path, language), row.bound);
        }
        return named;
    }();
    std::vector<Resource> rows;
    // Bound by reference, because c_str() must point into the static list and not into a copy that
    // ends with the loop's step.
    for (const auto& [path, bound] : files)
        rows.push_back({C::none, "", path.c_str(), bound});
    return rows;
}

// The two vectors must be different ones: insert() may move the elements of rows while it still
// reads from more.
void append(std::vector<Resource>& rows, const std::vector<Resource>& more)
{
    rows.insert(rows.end(), more.begin(), more.end());
}

// The order of the steps matters. Portraits come after the keyed lists, so that the test for a
// known path sees those, and translations() comes after byPath(), whose worded files it needs. A
// worded file appended after it would get no translated copies.
std::vector<Resource> everyRow()
{
    std::vector<Resource> rows = frontEndAndFrame();
    // The id serves both for the key and as index into item::rows, so those rows must stand in the
    // order of the ids.
    for (int id = 0; id < item::count; ++id)
        rows.push_back(of(item::pictureKey(id), item::rows[static_cast<std::size_t>(id)].picture));
    append(rows, houseAndButtons());
    // A speaker without a sheet gets no row here, but still goes through the portrait loop below.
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
    // translations() has returned a list of its own before append() starts, so rows can be both
    // source and target.
    append(rows, translations(rows));
    append(rows, desktopIcons());
    return rows;
}

// "Resources/Fonts/font.ttf" has its first slash at 9, so the result starts at 10:
// "Fonts/font.ttf". A path without a slash gives an empty view.
std::string_view withoutFirstFolder(std::string_view path)
{
    const std::size_t slash = path.find('/');
    return slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
}
} // namespace

const std::vector<Resource>& table()
{
    // A local static is made at the first call, by one thread alone even when several call at
    // once.
    static const std::vector<Resource> rows = everyRow();
    return rows;
}

// A catalogue without rows gives an empty list. Catalogue::none gathers the files loaded by path,
// the portraits not listed earlier and the translated files.
std::vector<Resource> rowsOf(Catalogue catalogue)
{
    std::vector<Resource> rows;
    std::copy_if(table().begin(), table().end(), std::back_inserter(rows),
                 [catalogue](const Resource& row) { return row.catalogue == catalogue; });
    return rows;
}

// An empty name with Catalogue::none would match the first row loaded by path, whichever that is.
const Resource* find(Key key)
{
    const auto found = std::find_if(table().begin(), table().end(),
                                    [&](const Resource& row)
                                    { return row.catalogue == key.catalogue && row.key == key.name; });
    return found == table().end() ? nullptr : &*found;
}

const Resource* find(std::string_view gamePath)
{
    // The table spells the folder both "../resources" and "../Resources"; comparing what lies
    // below it lets either spelling find the row. Letter case further down still counts.
    const std::string below = belowResourceFolder(gamePath);
    const auto found =
        std::find_if(table().begin(), table().end(),
                     [&](const Resource& row) { return belowResourceFolder(row.path) == below; });
    return found == table().end() ? nullptr : &*found;
}

bool holdsWords(std::string_view gamePath)
{
    // The row is needed because keyed pictures are recognised by key: the path of PlayButton.png
    // leads to the key "PlayButton", which is in wordedKeys. An unknown path gives false.
    const Resource* row = find(gamePath);
    return row && worded(*row);
}

std::string belowResourceFolder(std::string_view gamePath)
{
    // Without this step the first folder removed would be ".." and "Resources/" would stay in the
    // result. A path without the prefix is accepted too.
    if (gamePath.starts_with("../"))
        gamePath.remove_prefix(3);
    return std::string(withoutFirstFolder(gamePath));
}
} // namespace resource
