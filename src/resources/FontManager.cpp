/*
 * Keeps one font per key for the life of the process: loadFonts fills the shared map and getFont
 * hands out pointers into it.
 */
#include "resources/FontManager.h"

#include "data/Resources.h"
#include "resources/ResourceFile.h"

std::map<std::string, std::unique_ptr<sf::Font>>& FontManager::fonts()
{
    static auto& map = *new std::map<std::string, std::unique_ptr<sf::Font>>();
    return map;
}

sf::Font* FontManager::getFont(const resource::Key& key)
{
    if (key.catalogue != resource::Catalogue::fonts)
        return nullptr;
    // A key not loaded yet gets an empty entry here and yields null; loadFonts can still fill it.
    return fonts()[std::string(key.name)].get();
}

void FontManager::loadFonts()
{
    for (const resource::Resource& row : resource::rowsOf(resource::Catalogue::fonts))
    {
        std::unique_ptr<sf::Font>& entry = fonts()[std::string(row.key)];
        if (entry)
            continue;
        entry = std::make_unique<sf::Font>();
        ResourceFile::load(*entry, row.path);
    }
}
