#include "resources/TextureManager.h"

#include "core/MemoryPolicy.h"
#include "resources/ResourceFile.h"
#include "resources/ResourcePath.h"

#include <SFML/Graphics/Image.hpp>

#include <iostream>
#include <utility>
#include <vector>

namespace
{
using Row = std::pair<const char*, const char*>;

const std::vector<Row> loadingScreenRows = {
    {"Loading Screen.png", "../resources/_LoadingScreen/Textures/Loading Screen.png"},
};

const std::vector<Row> introRows = {
    {"LogoVerk.png", "../resources/_Intro/Textures/LogoVerk.png"},
};

const std::vector<Row> menuRows = {
    {"background.png", "../resources/_Menu/Textures/background.png"},
    {"PlayButton", "../resources/_Menu/Textures/PlayButton.png"},
    {"OptionsButton", "../resources/_Menu/Textures/OptionsButton.png"},
    {"LeaveButton", "../resources/_Menu/Textures/LeaveButton.png"},
    {"Validate", "../resources/_Menu/Textures/Validate clic.png"},
    {"Background", "../resources/_Menu/Textures/Background.png"},
    {"SoundBar", "../resources/_Menu/Textures/SoundBar.png"},
    {"SoundCursor", "../resources/_Menu/Textures/SoundCursor.png"},
    {"SoundTitle", "../resources/_Menu/Textures/SoundTitle.png"},
    {"MusicTitle", "../resources/_Menu/Textures/MusicTitle.png"},
    {"BackButton", "../resources/_Menu/Textures/BackButton.png"},
};

const std::vector<Row> gameRows = {
    {"BubbleDialog", "../resources/_Game/Textures/BubbleBox.png"},
    {"BubbleDialogArrow", "../resources/_Game/Textures/BubbleBoxArrow.png"},
    {"DialogBox", "../resources/_Game/Textures/DialogBox.png"},
    {"Inventory", "../resources/_Game/Textures/Inventory.png"},
    {"Description", "../resources/_Game/Textures/Description.png"},
    {"Bras", "../resources/_Game/Textures/Items/Bras.png"},
    {"Corde", "../resources/_Game/Textures/Items/Corde.png"},
    {"Lampe torche", "../resources/_Game/Textures/Items/Lampe torche.png"},
    {"Somnifère", "../resources/_Game/Textures/Items/Somnifère.png"},
    {"Clé", "../resources/_Game/Textures/Items/Clé.png"},
    {"Facture", "../resources/_Game/Textures/Items/Facture.png"},
    {"Flûte", "../resources/_Game/Textures/Items/Flûte.png"},
    {"Clé de la moto des 7 lieues", "../resources/_Game/Textures/Items/Clé de la moto des 7 lieues.png"},
    {"Poison", "../resources/_Game/Textures/Items/Poison.png"},
    {"Tournevis", "../resources/_Game/Textures/Items/Tournevis.png"},
    {"Grethel", "../resources/_Game/Textures/Items/Grethel.png"},
    {"Super Glue", "../resources/_Game/Textures/Items/Super Glue.png"},
    {"PauseButton", "../resources/_Game/Textures/PauseButton.png"},
    {"InventoryButton", "../resources/_Game/Textures/InventoryButton.png"},
    {"Background_LivingRoom", "../resources/_Game/Textures/LivingRoom/Background.png"},
    {"Background_LivingRoomBlack", "../resources/_Game/Textures/LivingRoom/BackgroundBlack.png"},
    {"Chest", "../resources/_Game/Textures/MiniGame_chest/chest.png"},
    {"ArrowUp", "../resources/_Game/Textures/MiniGame_chest/arrowUp.png"},
    {"ArrowDown", "../resources/_Game/Textures/MiniGame_chest/arrowDown.png"},
    {"Bouton coffre", "../resources/_Game/Textures/MiniGame_chest/Bouton coffre.png"},
};

const std::vector<std::pair<int, const char*>> characterRows = {
    {2, "../Resources/_Game/Textures/Charactere/Cendrillon.png"},
    {3, "../Resources/_Game/Textures/Charactere/Slayer.png"},
    {5, "../Resources/_Game/Textures/Charactere/GM_dent.png"},
    {7, "../Resources/_Game/Textures/Charactere/GM_normal.png"},
    {4, "../Resources/_Game/Textures/Charactere/GM_oreille.png"},
    {6, "../Resources/_Game/Textures/Charactere/GM_yeux.png"},
    {0, "../Resources/_Game/Textures/Charactere/hansel attaché.png"},
    {8, "../Resources/_Game/Textures/Charactere/Chat_botte.png"},
    {9, "../Resources/_Game/Textures/Charactere/Joueur de flute.png"},
};

// The pictures of a table decode one after the other into the same image, whose memory keeps the
// size of the largest so far: the next picture reuses it instead of new pages. A file that does not
// load leaves an empty texture.
std::unique_ptr<sf::Texture> loadPicture(const char* path, sf::Image& decoded)
{
    auto texture = std::make_unique<sf::Texture>();
    if (ResourceFile::load(decoded, path))
        texture->loadFromImage(decoded);
    return texture;
}

// Pictures are loaded once per process: a later call finds the entry and keeps it, so sprites
// built by an earlier menu or game keep showing valid textures and memory does not grow.
void loadTable(TextureManager::TextureMap& map, const std::vector<Row>& rows, sf::Image& decoded)
{
    for (const auto& [key, path] : rows)
    {
        std::unique_ptr<sf::Texture>& entry = map[key];
        if (!entry)
            entry = loadPicture(path, decoded);
    }
}

void loadTable(TextureManager::TextureMap& map, const std::vector<Row>& rows)
{
    sf::Image decoded;
    loadTable(map, rows, decoded);
}

TextureManager::TextureMap& leakedMap()
{
    return *new TextureManager::TextureMap();
}
} // namespace

TextureManager::TextureMap& TextureManager::loadingScreenTextures()
{
    static TextureMap& map = leakedMap();
    return map;
}

TextureManager::TextureMap& TextureManager::introTextures()
{
    static TextureMap& map = leakedMap();
    return map;
}

TextureManager::TextureMap& TextureManager::menuTextures()
{
    static TextureMap& map = leakedMap();
    return map;
}

TextureManager::TextureMap& TextureManager::gameTextures()
{
    static TextureMap& map = leakedMap();
    return map;
}

std::map<int, std::unique_ptr<sf::Texture>>& TextureManager::characterTextures()
{
    static auto& map = *new std::map<int, std::unique_ptr<sf::Texture>>();
    return map;
}

sf::Texture* TextureManager::characterTexture(int number)
{
    return characterTextures()[number].get();
}

sf::Texture* TextureManager::getTexture(std::string key, std::string mapName)
{
    if (mapName == "map loadingScreen texture")
        return loadingScreenTextures()[key].get();
    if (mapName == "map intro texture")
        return introTextures()[key].get();
    if (mapName == "map menu texture")
        return menuTextures()[key].get();
    if (mapName == "map game texture")
        return gameTextures()[key].get();
    std::cout << "failed to return : " << key << std::endl;
    return nullptr;
}

void TextureManager::loadLoadingScreenTextures()
{
    loadTable(loadingScreenTextures(), loadingScreenRows);
}

void TextureManager::loadIntroTextures()
{
    loadTable(introTextures(), introRows);
}

void TextureManager::loadMenuTextures()
{
    loadTable(menuTextures(), menuRows);
}

void TextureManager::loadGameTextures()
{
    auto& characters = characterTextures();
    // A picture's decoding buffer and then its texture take the heap pages that the picture before
    // freed: most of the game's pictures are 1920 x 1080, and new pages cost more than decoding.
    keepLargeBuffersInTheHeap();
    {
        sf::Image decoded;
        loadTable(gameTextures(), gameRows, decoded);
        for (const auto& [number, path] : characterRows)
        {
            if (!characters[number])
                characters[number] = loadPicture(path, decoded);
        }
    }
    returnLargeBuffersToTheSystem();
    // Hansel's sister and the bears have no sheet; their numbers keep empty textures.
    for (int number = 0; number <= 12; ++number)
    {
        if (!characters[number])
            characters[number] = std::make_unique<sf::Texture>();
    }
}

std::vector<std::string> TextureManager::gamePicturePaths()
{
    std::vector<std::string> paths;
    for (const Row& row : gameRows)
        paths.push_back(ResourcePath::resolve(row.second));
    for (const auto& row : characterRows)
        paths.push_back(ResourcePath::resolve(row.second));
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

sf::String displayString(const std::string& text)
{
    return sf::String::fromUtf8(text.begin(), text.end());
}

std::string utf8Text(const sf::String& text)
{
    const auto bytes = text.toUtf8();
    return {bytes.begin(), bytes.end()};
}
