#include "resources/ResourceFile.h"

#include "core/Layout.h"
#include "platform/sfe/Movie.h"
#include "resources/ResourcePath.h"

#include <SFML/Audio/InputSoundFile.hpp>
#include <SFML/Audio/Music.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/System/Err.hpp>

#include <stb_image.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace
{
using Size = ResourceFile::Size;

constexpr Size view{layout::viewWidth, layout::viewHeight};

constexpr Size sheet(layout::streets::SheetRow row)
{
    return {static_cast<unsigned>(row.frames * row.frameWidth),
            static_cast<unsigned>(row.top + row.frameHeight)};
}

constexpr Size frames(int columns, int rows, int frameWidth, int frameHeight)
{
    return {static_cast<unsigned>(columns * frameWidth), static_cast<unsigned>(rows * frameHeight)};
}

struct Bound
{
    // Below the resource folder; a path ending in '/' covers every picture of its folder.
    std::string_view path;
    Size size;
};

namespace lm = layout::menu;
namespace lh = layout::house;
namespace ls = layout::streets;
namespace lc = layout::cabaret;

// The pictures whose size the game's code relies on: frames cut from a sheet, pictures drawn
// at their own size over the whole view, masks stretched over it.
constexpr std::array bounds = {
    Bound{"_Menu/Textures/Background.png", view},
    Bound{"_Menu/Textures/background.png", view},
    Bound{"_Menu/Textures/Validate clic.png", frames(2, 1, lm::markFrameWidth, lm::markFrameHeight)},
    Bound{"_Game/Textures/Icon/", {layout::frame::iconSize, layout::frame::iconSize}},
    Bound{"_Game/Textures/Charactere/hansel attaché.png",
          frames(lh::hanselColumns, lh::hanselRows, lh::hanselFrameWidth, lh::hanselFrameHeight)},
    Bound{"_Game/Textures/LivingRoom/Background.png", view},
    Bound{"_Game/Textures/LivingRoom/BackgroundBlack.png", view},
    Bound{"_Game/Textures/LivingRoom/collider.psd", view},
    Bound{"_Game/Textures/Background/Intersection_1Background.png", view},
    Bound{"_Game/Textures/Background/Petit_chaperon_rougeBackground.png", view},
    Bound{"_Game/Textures/Background/Intersection_3Background.png", view},
    Bound{"_Game/Textures/Background/poster-flute.png",
          frames(2, 1, ls::posterFrameWidth, ls::posterFrameHeight)},
    Bound{"_Game/Textures/Charactere/Cendrillon.png", sheet(ls::coachwomanTalk)},
    Bound{"_Game/Textures/Charactere/Slayer.png", sheet(ls::slayerGrowl)},
    Bound{"_Game/Textures/Charactere/GM_normal.png", sheet(ls::grandmotherNormalBlink)},
    Bound{"_Game/Textures/Charactere/GM_dent.png", sheet(ls::grandmotherTeethGrin)},
    Bound{"_Game/Textures/Charactere/GM_oreille.png", sheet(ls::grandmotherEarsFlap)},
    Bound{"_Game/Textures/Charactere/GM_yeux.png", sheet(ls::grandmotherEyesRoll)},
    Bound{"_Game/Textures/Charactere/Chat_botte.png", sheet(ls::catTalk)},
    Bound{"_Game/Textures/Charactere/Joueur de flute.png", sheet(ls::piperPlaying)},
    Bound{"_Game/Textures/Charactere/rats.png", sheet(ls::ratsCharmed)},
    Bound{"_Game/Textures/Background/VILLE-MaisonClose.png", view},
    Bound{"_Game/Textures/Background/CORVILLE-sans-items.png", view},
    Bound{"_Game/Textures/Background/CORVILLE-fin.png", view},
    Bound{"_Game/Textures/Background/CORVILLE-fin-sans-clef.png", view},
    Bound{"_Game/Textures/Background/Sprite-twerk.png",
          frames(lc::dancerFrameCount, 1, lc::dancerFrameWidth, lc::dancerFrameHeight)},
};

// A picture whose size the game takes from the file may be neither wider, taller nor larger than
// the largest the game needs (Hansel's sheet, 28 MB decoded).
constexpr unsigned largestSide = []
{
    unsigned side = 0;
    for (const Bound& bound : bounds)
        side = std::max({side, bound.size.width, bound.size.height});
    return side;
}();
constexpr Size largestPicture = std::max_element(bounds.begin(), bounds.end(),
                                                 [](const Bound& a, const Bound& b) {
                                                     return std::uint64_t{a.size.width} * a.size.height <
                                                            std::uint64_t{b.size.width} * b.size.height;
                                                 })
                                    ->size;

// A Vorbis stream of silence holds some hundreds of samples a byte, music a few: no sound file
// decodes to more than this many samples for each of its bytes.
constexpr std::uint64_t samplesPerByte = 1024;
// Rates and channels beyond any sound file's: a music holds a second of samples in memory.
constexpr unsigned highestSampleRate = 192000;
constexpr unsigned mostChannels = 8;

void refuse(const std::string& file, const std::string& why)
{
    sf::err() << "Failed to load \"" << file << "\": " << why << std::endl;
}

// The path below the resource folder: "../Resources/Fonts/font.ttf" gives "Fonts/font.ttf".
std::string belowResourceFolder(const std::string& gamePath)
{
    const fs::path path(gamePath);
    auto part = path.begin();
    if (part != path.end() && *part == "..")
        ++part;
    if (part != path.end())
        ++part;
    fs::path below;
    for (; part != path.end(); ++part)
        below /= *part;
    return below.generic_string();
}

std::string sizeText(std::uint64_t width, std::uint64_t height)
{
    return std::to_string(width) + " x " + std::to_string(height);
}

// The picture's stated size, read from its header, against its bound.
std::optional<std::string> checkedPicture(const std::string& gamePath)
{
    const std::optional<std::string> file = ResourceFile::find(gamePath);
    if (!file)
        return std::nullopt;
    int width = 0;
    int height = 0;
    int channels = 0;
    if (!stbi_info(file->c_str(), &width, &height, &channels))
    {
        refuse(*file, std::string("not a picture (") + stbi_failure_reason() + ")");
        return std::nullopt;
    }
    const std::uint64_t w = static_cast<unsigned>(width);
    const std::uint64_t h = static_cast<unsigned>(height);
    const std::optional<Size> bound = ResourceFile::pictureBound(gamePath);
    if (bound && (w > bound->width || h > bound->height))
    {
        refuse(*file, "its header states " + sizeText(w, h) + " pixels, more than the " +
                          sizeText(bound->width, bound->height) + " the game relies on");
        return std::nullopt;
    }
    if (w > largestSide || h > largestSide ||
        w * h > std::uint64_t{largestPicture.width} * largestPicture.height)
    {
        refuse(*file, "its header states " + sizeText(w, h) +
                          " pixels, more than the largest picture the game needs (" +
                          sizeText(largestPicture.width, largestPicture.height) + ")");
        return std::nullopt;
    }
    return file;
}

// The sound file when its header states what a file of its size can hold and the game can play;
// effects are also held to their cap. The file is left open at its start.
std::optional<std::string> checkedSound(const std::string& gamePath, sf::InputSoundFile& sound, bool effect)
{
    const std::optional<std::string> file = ResourceFile::find(gamePath);
    if (!file || !sound.openFromFile(*file))
        return std::nullopt;
    std::error_code error;
    const std::uint64_t bytes = fs::file_size(*file, error);
    const std::uint64_t samples = sound.getSampleCount();
    std::uint64_t bound = ResourceFile::soundSampleBound(error ? 0 : bytes);
    if (effect)
        bound = std::min(bound, ResourceFile::effectSampleCap);
    if (sound.getSampleRate() > highestSampleRate || sound.getChannelCount() > mostChannels)
    {
        refuse(*file, "its header states " + std::to_string(sound.getChannelCount()) + " channels at " +
                          std::to_string(sound.getSampleRate()) + " Hz");
        return std::nullopt;
    }
    if (samples > bound)
    {
        refuse(*file, "its header states " + std::to_string(samples) + " samples, more than the " +
                          std::to_string(bound) + " the game takes from a file of its size");
        return std::nullopt;
    }
    return file;
}
} // namespace

std::optional<std::string> ResourceFile::find(const std::string& gamePath)
{
    const std::string file = ResourcePath::resolve(gamePath);
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (error)
    {
        refuse(file, error.message());
        return std::nullopt;
    }
    // A folder makes some decoders probe for ever, a pipe blocks the first read.
    if (!fs::is_regular_file(status))
    {
        refuse(file, "not a regular file");
        return std::nullopt;
    }
    return file;
}

bool ResourceFile::load(sf::Image& picture, const std::string& gamePath)
{
    const std::optional<std::string> file = checkedPicture(gamePath);
    return file && picture.loadFromFile(*file);
}

bool ResourceFile::load(sf::Texture& texture, const std::string& gamePath)
{
    const std::optional<std::string> file = checkedPicture(gamePath);
    return file && texture.loadFromFile(*file);
}

bool ResourceFile::load(sf::Font& font, const std::string& gamePath)
{
    const std::optional<std::string> file = find(gamePath);
    return file && font.loadFromFile(*file);
}

bool ResourceFile::load(sf::SoundBuffer& effect, const std::string& gamePath)
{
    sf::InputSoundFile sound;
    const std::optional<std::string> file = checkedSound(gamePath, sound, true);
    if (!file)
        return false;
    // Decoded here rather than by the buffer, which would keep the memory it made ready for the
    // stated length when the file holds less.
    std::vector<sf::Int16> samples(static_cast<std::size_t>(sound.getSampleCount()));
    if (sound.read(samples.data(), samples.size()) != samples.size())
    {
        refuse(*file, "it holds fewer samples than its header states");
        return false;
    }
    return effect.loadFromSamples(samples.data(), samples.size(), sound.getChannelCount(),
                                  sound.getSampleRate());
}

bool ResourceFile::load(sf::Shader& shader, const std::string& gamePath, sf::Shader::Type type)
{
    const std::optional<std::string> file = find(gamePath);
    return file && shader.loadFromFile(*file, type);
}

bool ResourceFile::open(sf::Music& music, const std::string& gamePath)
{
    sf::InputSoundFile sound;
    const std::optional<std::string> file = checkedSound(gamePath, sound, false);
    return file && music.openFromFile(*file);
}

bool ResourceFile::open(sfe::Movie& film, const std::string& gamePath)
{
    const std::optional<std::string> file = find(gamePath);
    return file && film.openFromFile(*file);
}

std::optional<ResourceFile::Size> ResourceFile::pictureBound(const std::string& gamePath)
{
    const std::string below = belowResourceFolder(gamePath);
    for (const Bound& bound : bounds)
    {
        const bool folder = bound.path.back() == '/';
        if (folder ? below.starts_with(bound.path) : below == bound.path)
            return bound.size;
    }
    return std::nullopt;
}

std::uint64_t ResourceFile::soundSampleBound(std::uint64_t fileBytes)
{
    return fileBytes * samplesPerByte;
}

std::string ResourceFile::missingResourceFolder()
{
    const std::string folder = ResourcePath::resolve("../Resources");
    std::error_code error;
    const fs::file_status status = fs::status(folder, error);
    std::string why;
    if (error)
        why = error.message();
    else if (!fs::is_directory(status))
        why = "not a folder";
    else if (fs::directory_iterator(folder, error) == fs::directory_iterator())
        why = error ? error.message() : "the folder is empty";
    if (why.empty())
        return "";
    std::string places = folder;
    if (status.type() == fs::file_type::not_found)
    {
        // Nothing in either layout: both places are named.
        places.clear();
        for (const std::string& place : ResourcePath::treeFolders())
            places += (places.empty() ? "" : " nor ") + place;
    }
    return "The game's resources are not where it looks for them: " + places + " (" + why + ")";
}
