#pragma once

#include "data/Layout.h"
#include "data/Resources.h"

#include <string>
#include <vector>

// Every file of the resource tree the game reads, with the sizes its code relies on.
struct ResourceEntry
{
    enum Kind
    {
        Picture,
        Mask,
        Font,
        Effect,
        Music,
        Shader,
        Video,
        // A language's compiled catalogue of texts.
        Catalogue
    };

    std::string path;
    Kind kind;
    // Binding picture size; 0 where the game takes the size from the picture.
    unsigned width = 0;
    unsigned height = 0;
    // Pictures that must share one size carry the same group name.
    std::string sameSizeGroup = {};
    // Upper bounds for pictures that must fit a place (the bag's slots).
    unsigned maxWidth = 0;
    unsigned maxHeight = 0;
    // Lower bounds for pictures of which the game shows a fixed rectangle.
    unsigned minWidth = 0;
    unsigned minHeight = 0;
};

const std::vector<ResourceEntry>& resourceManifest();

// Where a file of the game lies below the resource folder, by its game path or by its key in a
// catalogue (a key no catalogue holds gives a path no file has).
std::string resourceFile(const char* gamePath);
std::string resourceFile(const resource::Key& key);

// A sprite sheet: its frames, row by row, and what lies around each drawing.
struct SheetEntry
{
    std::string path;
    std::vector<layout::SheetRow> rows;
    // The trap room's sheet is painted on the room's black; every other sheet on transparency.
    bool blackGround = false;
};

// Every sheet the game cuts into frames.
const std::vector<SheetEntry>& sheetManifest();
