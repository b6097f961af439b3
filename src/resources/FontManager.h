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
    // The font under a key; null for a key the catalogue lacks or of another catalogue.
    static sf::Font* getFont(const resource::Key& key);
    static void loadFonts();
    // The dialogue face, the one every label uses.
    static sf::Font* textFont() { return getFont(resource::font::text); }

    static std::map<std::string, std::unique_ptr<sf::Font>>& fonts();

private:
    friend class Singleton<FontManager>;
    FontManager() = default;
};
