#pragma once

#include "data/Resources.h"

#include <SFML/Graphics/Shader.hpp>

#include <cstdint>
#include <optional>
#include <string>

class MessageCatalogue;

namespace sf
{
class Font;
class Image;
class Music;
class SoundBuffer;
class Texture;
} // namespace sf

namespace sfe
{
class Movie;
}

// Every resource file the game reads goes through here: only regular files are opened, and a
// picture or a sound whose header states more than the game can hold is refused before it is
// decoded. A file refused or missing counts as missing: the object stays empty, and one line on
// the error console names the file and says why.
class ResourceFile
{
public:
    // The largest picture a file may hold, in pixels.
    using Size = resource::Size;

    // The file behind a game path when it is a regular file; otherwise nothing, and the line.
    static std::optional<std::string> find(const std::string& gamePath);

    // The game path to open for a file in the language spoken now: the file itself, or its copy
    // in that language for a picture or a film that holds words; the French one, with one line on
    // the error console, when that copy is missing.
    static std::string inLanguage(const std::string& gamePath);

    // A catalogue that is no compiled catalogue is refused whole: the texts stay as written.
    static bool load(MessageCatalogue& catalogue, const std::string& gamePath);
    static bool load(sf::Image& picture, const std::string& gamePath);
    static bool load(sf::Texture& texture, const std::string& gamePath);
    static bool load(sf::Font& font, const std::string& gamePath);
    static bool load(sf::SoundBuffer& effect, const std::string& gamePath);
    static bool load(sf::Shader& shader, const std::string& gamePath, sf::Shader::Type type);
    static bool open(sf::Music& music, const std::string& gamePath);
    static bool open(sfe::Movie& film, const std::string& gamePath);

    // The size the game's code relies on for this picture; nothing for a picture whose size the
    // game takes from the file, which may be no larger than the largest picture the game needs.
    static std::optional<Size> pictureBound(const std::string& gamePath);
    // The most samples (all channels counted) that a sound file of this many bytes can hold.
    static std::uint64_t soundSampleBound(std::uint64_t fileBytes);
    // The most samples a sound effect may hold, half a minute of stereo at 48 kHz: effects are
    // decoded whole into memory, and none of the game's lasts more than two seconds.
    static constexpr std::uint64_t effectSampleCap = 30ull * 48000 * 2;

    // Why the resource folder cannot be what the game reads (missing, empty, a loop), naming
    // where it looked; empty when the folder is there.
    static std::string missingResourceFolder();
};
