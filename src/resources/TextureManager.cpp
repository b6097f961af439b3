#include "resources/TextureManager.h"

#include "core/MemoryPolicy.h"
#include "data/Characters.h"
#include "data/Resources.h"
#include "platform/sfe/PictureTexture.h"
#include "resources/CatalogueMaps.h"
#include "resources/ResourceFile.h"
#include "resources/ResourcePath.h"

#include <SFML/Graphics/Image.hpp>

#include <vector>

namespace
{
using resource::Catalogue;

// What a table's pictures decode into, one after the other: the memory keeps the size of the
// largest so far, and the next picture reuses it instead of new pages.
struct Decoding
{
    // The game's pictures are kept blue first, so that the frame's large ones drawn with
    // pictureStates take the renderer's fast path. The front end's load as the window library
    // loads them, which is quicker: the intro's load before the game's first frame.
    bool blueFirst = false;
    sf::Image decoded;
    std::vector<std::uint8_t> blueFirstPixels;
};

// A file that does not load leaves an empty texture.
std::unique_ptr<sf::Texture> loadPicture(const char* path, Decoding& decoding)
{
    auto texture = std::make_unique<sf::Texture>();
    if (!ResourceFile::load(decoding.decoded, path))
        return texture;
    if (decoding.blueFirst)
        sfe::PictureTexture::loadBlueFirst(*texture, decoding.decoded, decoding.blueFirstPixels);
    else
        texture->loadFromImage(decoding.decoded);
    return texture;
}

// Pictures are loaded once per process: a later call finds the entry and keeps it, so sprites
// built by an earlier menu or game keep showing valid textures and memory does not grow.
void loadTable(Catalogue catalogue, Decoding& decoding)
{
    TextureManager::TextureMap& map = *TextureManager::textures(catalogue);
    for (const resource::Resource& row : resource::rowsOf(catalogue))
    {
        std::unique_ptr<sf::Texture>& entry = map[std::string(row.key)];
        if (!entry)
            entry = loadPicture(row.path, decoding);
    }
}

void loadTable(Catalogue catalogue)
{
    Decoding decoding;
    loadTable(catalogue, decoding);
}

} // namespace

TextureManager::TextureMap* TextureManager::textures(Catalogue catalogue)
{
    static auto& maps =
        *new CatalogueMaps<TextureMap, 4>({Catalogue::loadingScreenTextures, Catalogue::introTextures,
                                           Catalogue::menuTextures, Catalogue::gameTextures});
    return maps.of(catalogue);
}

std::map<int, std::unique_ptr<sf::Texture>>& TextureManager::characterTextures()
{
    static auto& map = *new std::map<int, std::unique_ptr<sf::Texture>>();
    return map;
}

const sf::RenderStates& TextureManager::pictureStates()
{
    static const sf::RenderStates states(sfe::PictureTexture::copyingShader());
    return states;
}

sf::Texture* TextureManager::characterTexture(int number)
{
    return characterTextures()[number].get();
}

sf::Texture* TextureManager::getTexture(const resource::Key& key)
{
    TextureMap* map = textures(key.catalogue);
    return map ? (*map)[std::string(key.name)].get() : nullptr;
}

void TextureManager::loadLoadingScreenTextures()
{
    loadTable(Catalogue::loadingScreenTextures);
}

void TextureManager::loadIntroTextures()
{
    loadTable(Catalogue::introTextures);
}

void TextureManager::loadMenuTextures()
{
    loadTable(Catalogue::menuTextures);
}

void TextureManager::loadGameTextures()
{
    auto& characters = characterTextures();
    // A picture's decoding buffer and then its texture take the heap pages that the picture before
    // freed: most of the game's pictures are 1920 x 1080, and new pages cost more than decoding.
    keepLargeBuffersInTheHeap();
    {
        Decoding decoding;
        decoding.blueFirst = true;
        loadTable(Catalogue::gameTextures, decoding);
        for (int number = 0; number < speaker::count; ++number)
        {
            const char* sheet = speaker::rows[static_cast<std::size_t>(number)].sheet;
            if (sheet && !characters[number])
                characters[number] = loadPicture(sheet, decoding);
        }
    }
    returnLargeBuffersToTheSystem();
    // Hansel's sister and the bears have no sheet; their numbers keep empty textures.
    for (int number = 0; number < speaker::count; ++number)
    {
        if (!characters[number])
            characters[number] = std::make_unique<sf::Texture>();
    }
}

void TextureManager::reloadWordedPictures()
{
    sf::Image decoded;
    for (const Catalogue catalogue : {Catalogue::loadingScreenTextures, Catalogue::introTextures,
                                      Catalogue::menuTextures, Catalogue::gameTextures})
    {
        TextureMap& map = *textures(catalogue);
        for (const resource::Resource& row : resource::rowsOf(catalogue))
        {
            const auto loaded = map.find(std::string(row.key));
            if (loaded != map.end() && loaded->second && resource::holdsWords(row.path) &&
                ResourceFile::load(decoded, row.path))
                loaded->second->loadFromImage(decoded);
        }
    }
}

std::vector<std::string> TextureManager::gamePicturePaths()
{
    std::vector<std::string> paths;
    for (const Catalogue catalogue : {Catalogue::gameTextures, Catalogue::characterSheets})
        for (const resource::Resource& row : resource::rowsOf(catalogue))
            paths.push_back(ResourcePath::resolve(row.path));
    return paths;
}

sf::Text TextureManager::makeText(const sf::Font* font, sf::Color fill, unsigned size, bool centred,
                                  sf::Vector2f position, const std::string& text)
{
    sf::Text label;
    if (font)
        label.setFont(*font);
    label.setCharacterSize(size);
    label.setFillColor(fill);
    label.setPosition(position);
    label.setString(displayString(text));
    if (centred)
        label.setOrigin(textCentre(label));
    return label;
}

sf::Vector2f textCentre(const sf::Text& text)
{
    const sf::FloatRect local = text.getLocalBounds();
    const sf::FloatRect global = text.getGlobalBounds();
    return {global.width / 2.f + local.left, global.height / 2.f + local.top};
}

void fitWidth(sf::Text& label, float width)
{
    while (label.getCharacterSize() > 1 && label.getLocalBounds().width > width)
        label.setCharacterSize(label.getCharacterSize() - 1);
    label.setOrigin(textCentre(label));
}

sf::String displayString(const std::string& text)
{
    return sf::String::fromUtf8(text.begin(), text.end());
}

std::string utf8Text(const sf::String& text)
{
    const auto bytes = text.toUtf8();
    return {bytes.begin(), bytes.end()};
}
