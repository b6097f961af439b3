/*
 * Fills one program-wide map with the catalogue's fonts and looks them up by key.
 */
#include "resources/FontManager.h"

#include "data/Resources.h"
#include "resources/ResourceFile.h"

#include <iostream>

std::map<std::string, std::unique_ptr<sf::Font>>& FontManager::fonts()
{
    // Allocated once and never deleted, so no font is destroyed during static destruction at exit.
    static auto& map = *new std::map<std::string, std::unique_ptr<sf::Font>>();
    return map;
}

sf::Font* FontManager::getFont(std::string key, std::string mapName)
{
    // An unknown key gains an empty entry here and gives null; loadFonts can still fill it later.
    if (mapName == "map font")
        return fonts()[key].get();
    std::cout << "failed to return font" << std::endl;
    return nullptr;
}

void FontManager::loadFonts()
{
    for (const resource::Resource& row : resource::rowsOf(resource::Catalogue::fonts))
    {
        std::unique_ptr<sf::Font>& entry = fonts()[std::string(row.key)];
        // A second call keeps loaded fonts, so pointers handed out earlier stay valid.
        if (entry)
            continue;
        entry = std::make_unique<sf::Font>();
        ResourceFile::load(*entry, row.path);
    }
}
