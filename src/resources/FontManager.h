/*
 * Gives access to fonts held in one shared static map. The map owns them, so callers must not
 * delete what they get, and loadFonts must run before a lookup can succeed.
 */
#pragma once

#include "core/Singleton.h"
#include "data/Resources.h"

#include <SFML/Graphics/Font.hpp>

#include <map>
#include <memory>
#include <string>

// The font catalogue.
class FontManager : public Singleton<FontManager>
{
public:
    // Null unless mapName is exactly "map font".
    static sf::Font* getFont(std::string key, std::string mapName);
    static void loadFonts();
    // The dialogue face, the one every label uses.
    static sf::Font* textFont() { return getFont(resource::file::textFont, "map font"); }

    static std::map<std::string, std::unique_ptr<sf::Font>>& fonts();

private:
    friend class Singleton<FontManager>;
    FontManager() = default;
};
