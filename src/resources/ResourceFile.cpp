/*
 * Checks and opens the files behind game paths. Each load or open gets its file path from find,
 * which picks the copy in the current language, resolves it and lets only regular files through.
 * Pictures and sounds then have their headers measured against bounds before SFML decodes them
 * whole or streams them; catalogues, fonts, shaders and films stop at find's check. A failed step
 * yields an empty optional, which the load and open methods turn into false.
 */
#include "resources/ResourceFile.h"

#include "core/Language.h"
#include "data/Languages.h"
#include "data/MessageCatalogue.h"
#include "data/Resources.h"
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
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace
{
using Size = ResourceFile::Size;

// A picture whose size the game takes from the file may be neither wider, taller nor larger than
// the largest the game needs (Hansel's sheet, 28 MB decoded).
struct Largest
{
    unsigned side = 0;
    Size picture{0, 0};
};

// Computed from the table on the first call and kept; a second thread calling meanwhile waits
// until the static is initialised.
const Largest& largest()
{
    static const Largest found = []
    {
        Largest largest;
        for (const resource::Resource& row : resource::table())
        {
            if (!row.bound)
                continue;
            const Size size = *row.bound;
            // The longest side and the largest area may come from different rows. With bounds of
            // 4000 x 100 and 1000 x 1000 the side is 4000 and the area a million, so 4000 x 250
            // still passes and 4000 x 251 does not.
            largest.side = std::max({largest.side, size.width, size.height});
            // Widened before multiplying: 65536 x 65536 would wrap to 0 in 32 bits.
            if (std::uint64_t{size.width} * size.height >
                std::uint64_t{largest.picture.width} * largest.picture.height)
                largest.picture = size;
        }
        return largest;
    }();
    return found;
}

// A Vorbis stream of silence holds some hundreds of samples a byte, music a few: no sound file
// decodes to more than this many samples for each of its bytes.
constexpr std::uint64_t samplesPerByte = 1024;
// Rates and channels beyond any sound file's: a music holds a second of samples in memory.
constexpr unsigned highestSampleRate = 192000;
// At both limits a second is 192000 x 8 = 1,536,000 samples, about 3 MB at 16 bits each.
constexpr unsigned mostChannels = 8;

void refuse(const std::string& file, const std::string& why)
{
    sf::err() << "Failed to load \"" << file << "\": " << why << std::endl;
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
    // stbi_info reads the header without decoding the pixels, so an oversized picture takes no
    // memory for them here.
    if (!stbi_info(file->c_str(), &width, &height, &channels))
    {
        refuse(*file, std::string("not a picture (") + stbi_failure_reason() + ")");
        return std::nullopt;
    }
    const std::uint64_t w = static_cast<unsigned>(width);
    const std::uint64_t h = static_cast<unsigned>(height);
    // Looked up by the game's path rather than by the file found, so a translated copy is held to
    // the same bound as the French one. It is an upper limit: a smaller picture passes.
    const std::optional<Size> bound = ResourceFile::pictureBound(gamePath);
    if (bound && (w > bound->width || h > bound->height))
    {
        refuse(*file, "its header states " + sizeText(w, h) + " pixels, more than the " +
                          sizeText(bound->width, bound->height) + " the game relies on");
        return std::nullopt;
    }
    const Largest& most = largest();
    // Both tests are needed: the side alone would let through a square of the longest side, the
    // area alone a strip one pixel high and as wide as the whole area.
    if (w > most.side || h > most.side || w * h > std::uint64_t{most.picture.width} * most.picture.height)
    {
        refuse(*file, "its header states " + sizeText(w, h) +
                          " pixels, more than the largest picture the game needs (" +
                          sizeText(most.picture.width, most.picture.height) + ")");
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
    // On an error file_size gives the largest value its type holds. Counting 0 bytes instead makes
    // the bound 0, so a file that states any samples is refused.
    std::uint64_t bound = ResourceFile::soundSampleBound(error ? 0 : bytes);
    // From 2,813 bytes on, the cap of 2,880,000 samples is the lower of the two, since 2,813 x
    // 1024 = 2,880,512.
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
    const std::string file = ResourcePath::resolve(inLanguage(gamePath));
    std::error_code error;
    // This follows links: one that leads to a regular file passes, a dangling one is refused.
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

std::string ResourceFile::inLanguage(const std::string& gamePath)
{
    const int language = Language::current();
    // Game paths name the French files, so French needs no translation, nor does a file without
    // words.
    if (language == language::french || !resource::holdsWords(gamePath))
        return gamePath;
    const std::string translated = language::picturePath(gamePath, language);
    const std::string file = ResourcePath::resolve(translated);
    std::error_code error;
    // symlink_status looks at the link itself, so a dangling link counts as a copy that is there:
    // find then refuses it, and the French file does not step in.
    if (fs::exists(fs::symlink_status(file, error)))
        return translated;
    sf::err() << "Failed to load \"" << file << "\": missing in "
              << language::rows[static_cast<std::size_t>(language)].name
              << ", the French one is shown instead" << std::endl;
    return gamePath;
}

bool ResourceFile::load(MessageCatalogue& catalogue, const std::string& gamePath)
{
    const std::optional<std::string> file = find(gamePath);
    if (!file)
        return false;
    std::ifstream in(*file, std::ios::binary);
    std::string why = "it cannot be read";
    if (in)
    {
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // From here on an empty text means success, so the reason set for an unreadable file has
        // to go before read can put its own there.
        why.clear();
        catalogue = MessageCatalogue::read(bytes, why);
    }
    if (why.empty())
        return true;
    refuse(*file, why);
    return false;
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
    // The vector takes its size from the stated count only after checkedSound has accepted it, so
    // it holds at most 2,880,000 samples, or 5.76 MB. A short read refuses the whole effect;
    // otherwise the zeros left in the vector would play as silence at its end.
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
    // Serves only to check the header: the music opens the file again for itself and streams from
    // it, and this one closes on return.
    sf::InputSoundFile sound;
    const std::optional<std::string> file = checkedSound(gamePath, sound, false);
    return file && music.openFromFile(*file);
}

bool ResourceFile::open(sfe::Movie& film, const std::string& gamePath)
{
    // Only the kind of file is checked here; no bound is put on a film's size.
    const std::optional<std::string> file = find(gamePath);
    return file && film.openFromFile(*file);
}

std::optional<ResourceFile::Size> ResourceFile::pictureBound(const std::string& gamePath)
{
    const resource::Resource* row = resource::find(gamePath);
    // Nothing comes back both for a path without a row and for a row without a bound;
    // checkedPicture then has only the limits of largest() to go by.
    return row ? row->bound : std::nullopt;
}

std::uint64_t ResourceFile::soundSampleBound(std::uint64_t fileBytes)
{
    // So 100 bytes allow 102,400 samples, and 0 bytes allow none.
    return fileBytes * samplesPerByte;
}

std::string ResourceFile::missingResourceFolder()
{
    // Resolved directly, since find would refuse a folder.
    const std::string folder = ResourcePath::resolve("../Resources");
    std::error_code error;
    const fs::file_status status = fs::status(folder, error);
    std::string why;
    // Each check makes sense only once the one before has passed. A folder that cannot be opened
    // also gives an end iterator, so the last step looks at the error again to tell an unreadable
    // folder from an empty one.
    if (error)
        why = error.message();
    else if (!fs::is_directory(status))
        why = "not a folder";
    else if (fs::directory_iterator(folder, error) == fs::directory_iterator())
        why = error ? error.message() : "the folder is empty";
    if (why.empty())
        return "";
    std::string places = folder;
    // When no place holds a tree, resolve falls back to the first one, so its result alone would
    // name only part of the search.
    if (status.type() == fs::file_type::not_found)
    {
        // Nothing in either layout: both places are named.
        places.clear();
        for (const std::string& place : ResourcePath::treeFolders())
            places += (places.empty() ? "" : " nor ") + place;
    }
    return "The game's resources are not where it looks for them: " + places + " (" + why + ")";
}
