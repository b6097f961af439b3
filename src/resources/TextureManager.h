#pragma once

#include "core/Singleton.h"
#include "data/Resources.h"

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RenderStates.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

// The picture catalogues, one per phase of the game, and the shared label builder.
class TextureManager : public Singleton<TextureManager>
{
public:
    using TextureMap = std::map<std::string, std::unique_ptr<sf::Texture>>;

    // The texture under a key; null, and a null entry left behind, when its catalogue lacks the
    // key. Null for a key of a catalogue that holds no pictures.
    static sf::Texture* getTexture(const resource::Key& key);

    static void loadLoadingScreenTextures();
    static void loadIntroTextures();
    static void loadMenuTextures();
    static void loadGameTextures();
    // Loads again, in the language spoken now, the pictures already loaded that hold words; each
    // stays the same texture, so that the sprites that show it show the new one.
    static void reloadWordedPictures();
    // Every picture file loadGameTextures reads, resolved: what its cost is measured against.
    static std::vector<std::string> gamePicturePaths();

    static sf::Text makeText(const sf::Font* font, sf::Color fill, unsigned size, bool centred,
                             sf::Vector2f position, const std::string& text);

    // The pictures of the loading screen's, the intro's, the menus' or the game's catalogue; null
    // for another catalogue.
    static TextureMap* textures(resource::Catalogue catalogue);
    // The characters' sheets by character number.
    static std::map<int, std::unique_ptr<sf::Texture>>& characterTextures();
    // The character sheet of a number, or null.
    static sf::Texture* characterTexture(int number);
    // How a sprite of a catalogue's picture, left white, is drawn on the renderer's fast path: its
    // texels alone, blended as any sprite's. The game's catalogue and the sheets keep their
    // pictures blue first for it; the front end's pictures look the same drawn so.
    static const sf::RenderStates& pictureStates();

private:
    friend class Singleton<TextureManager>;
    TextureManager() = default;
};

// The centre of a text's drawn area, the origin of every centred label.
sf::Vector2f textCentre(const sf::Text& text);
// Makes a centred label's letters smaller, if need be, until it is at most width wide; it keeps its
// place.
void fitWidth(sf::Text& label, float width);
// A display string from the game's UTF-8 text.
sf::String displayString(const std::string& text);
// The game's UTF-8 text of a display string.
std::string utf8Text(const sf::String& text);
