#include "resources/FontManager.h"

#include "resources/ResourceFile.h"

#include <iostream>
#include <utility>

namespace
{
const std::pair<const char*, const char*> fontRows[] = {
    {"../Resources/Fonts/font.ttf", "../Resources/Fonts/font.ttf"},
    {"Cardinal", "../Resources/Fonts/Cardinal.ttf"},
};
} // namespace

std::map<std::string, std::unique_ptr<sf::Font>>& FontManager::fonts()
{
    static auto& map = *new std::map<std::string, std::unique_ptr<sf::Font>>();
    return map;
}

sf::Font* FontManager::getFont(std::string key, std::string mapName)
{
    if (mapName == "map font")
        return fonts()[key].get();
    std::cout << "failed to return font" << std::endl;
    return nullptr;
}

void FontManager::loadFonts()
{
    for (const auto& [key, path] : fontRows)
    {
        std::unique_ptr<sf::Font>& entry = fonts()[key];
        if (entry)
            continue;
        entry = std::make_unique<sf::Font>();
        ResourceFile::load(*entry, path);
    }
}
