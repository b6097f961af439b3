/*
 * Derives the lists the resource tests walk from the game's own data tables, so the expected sizes
 * and frames follow the game's. resourceManifest() turns rows of the resource table into entries
 * through entryOf, which asks kindOf for the kind and adds size rules for pictures with a special
 * role. sheetManifest() gathers the sprite sheets from the speaker rows and adds a few by name.
 * Each list is built on its first call and then shared.
 */
#include "ResourceManifest.h"

#include "data/Characters.h"
#include "data/Items.h"
#include "data/Layout.h"
#include "data/Resources.h"

#include <algorithm>
#include <span>
#include <string_view>

namespace
{
using K = ResourceEntry;
using resource::Catalogue;

bool endsWith(std::string_view path, std::string_view extension)
{
    return path.ends_with(extension);
}

// The catalogue is asked before the extension, so a sound is told apart as music or effect
// whatever its format. A path that matches nothing becomes a Picture and is then checked as one.
K::Kind kindOf(const resource::Resource& row)
{
    const std::string_view path = row.path;
    if (row.catalogue == Catalogue::menuMusics || row.catalogue == Catalogue::gameMusics)
        return K::Music;
    if (row.catalogue == Catalogue::menuSounds || row.catalogue == Catalogue::gameSounds)
        return K::Effect;
    if (row.catalogue == Catalogue::fonts)
        return K::Font;
    if (endsWith(path, ".psd"))
        return K::Mask;
    if (endsWith(path, ".frag"))
        return K::Shader;
    if (endsWith(path, ".mp4"))
        return K::Video;
    if (endsWith(path, ".mo"))
        return K::Catalogue;
    return K::Picture;
}

// The string_view on the left makes == compare characters, not pointers.
bool isOneOf(std::string_view path, std::initializer_list<const char*> paths)
{
    return std::any_of(paths.begin(), paths.end(), [path](const char* other) { return path == other; });
}

bool isItemPicture(std::string_view path)
{
    return std::any_of(item::rows.begin(), item::rows.end(),
                       [path](const item::Row& row) { return path == row.picture; });
}

bool isIcon(std::string_view path)
{
    return std::any_of(speaker::rows.begin(), speaker::rows.end(),
                       [path](const speaker::Row& row) { return path == row.icon; });
}

ResourceEntry entryOf(const resource::Resource& row)
{
    // Fields not set here stay 0 or empty, which the checks read as no constraint.
    ResourceEntry entry{resource::belowResourceFolder(row.path), kindOf(row)};
    if (row.bound)
    {
        entry.width = row.bound->width;
        entry.height = row.bound->height;
    }
    // The matches below use the full game path, as entry.path has already lost its leading folder.
    const std::string_view path = row.path;
    // The bag shows every item in a slot; the cursor swaps its two pictures in place; the dialogue
    // box shows every icon in the same frame.
    if (isItemPicture(path))
    {
        entry.maxWidth = layout::frame::itemMaxWidth;
        entry.maxHeight = layout::frame::itemMaxHeight;
    }
    if (isOneOf(path, {resource::file::normalCursor, resource::file::magnifierCursor}))
        entry.sameSizeGroup = "cursors";
    // The rules are separate ifs, so one picture can gather several; but it holds a single group
    // name, and this one would replace "cursors".
    if (isIcon(path))
        entry.sameSizeGroup = "icons";
    // The HUD shows the top-left frame of the bag's button.
    if (resource::Key{row.catalogue, row.key} == resource::picture::inventoryButton)
    {
        entry.minWidth = layout::frame::inventoryButtonWidth;
        entry.minHeight = layout::frame::inventoryButtonHeight;
    }
    return entry;
}
} // namespace

std::string resourceFile(const char* gamePath)
{
    return resource::belowResourceFolder(gamePath);
}

std::string resourceFile(const resource::Key& key)
{
    const resource::Resource* row = resource::find(key);
    // The key's name ends the text, so a failed load reports which key was not found.
    return row ? resourceFile(row->path) : "(no file under the key) " + std::string(key.name);
}

const std::vector<ResourceEntry>& resourceManifest()
{
    // A static local is initialised once, by calling the lambda on the spot, so the returned
    // reference stays valid for later callers.
    static const std::vector<ResourceEntry> entries = []
    {
        // Rows of desktopIcons are left out, so no test that walks this list checks them.
        std::vector<ResourceEntry> made;
        for (const resource::Resource& row : resource::table())
            if (row.catalogue != Catalogue::desktopIcons)
                made.push_back(entryOf(row));
        return made;
    }();
    return entries;
}

const std::vector<SheetEntry>& sheetManifest()
{
    namespace streets = layout::streets;
    static const std::vector<SheetEntry> sheets = []
    {
        std::vector<SheetEntry> made = {
            {resourceFile(resource::picture::buttonMark), {layout::menu::markStrip}}};
        for (int number = 0; number < speaker::count; ++number)
        {
            // number serves both as index into the rows and as the speaker's identity in the
            // comparisons below. Speakers with a null sheet are skipped.
            const speaker::Row& row = speaker::rows[static_cast<std::size_t>(number)];
            if (!row.sheet)
                continue;
            // A copy, so the insertion below leaves the speaker table untouched. That insertion
            // reads rows[0], so the coachwoman needs at least one row; it shifts her others by
            // one, making her table's row 0 row 1 here.
            std::vector<layout::SheetRow> rows(row.sheetRows.begin(), row.sheetRows.end());
            // The coachwoman's first row repeats her talking row, so that any frame of the sheet
            // shows her.
            if (number == speaker::coachwoman)
                rows.insert(rows.begin(), {0, rows[0].frameWidth, rows[0].frameHeight, rows[0].frames});
            // The last value is blackGround: it is true for hansel's sheet alone, whose drawing is
            // then told from the ground by brightness instead of opacity.
            made.push_back({resourceFile(row.sheet), rows, number == speaker::hansel});
        }
        // These sheets are listed by hand with one row each; another sheet outside the speaker
        // table has to be added here to be covered.
        made.push_back({resourceFile(resource::file::rats), {streets::ratsCharmed}});
        made.push_back({resourceFile(resource::file::flutePoster), {streets::posterStrip}});
        made.push_back({resourceFile(resource::file::dancer), {layout::cabaret::dancerStrip}});
        return made;
    }();
    return sheets;
}
