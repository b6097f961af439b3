/*
 * Holds the resource files on disk to what resourceManifest() says of them. The first test looks
 * each entry up by exact name, then hands it to checkFile, which loads it according to its kind
 * and words what is wrong; everything found is gathered into one report. A map of group sizes
 * passes through those calls, so pictures that must match are compared across entries. The second
 * test takes the pictures and masks alone and compares the manifest's sizes with the bounds
 * ResourceFile applies when the game loads them.
 */
#include "ResourceManifest.h"

#include "data/MessageCatalogue.h"
#include "data/Texts.h"
#include "resources/ResourceFile.h"
#include "resources/ResourcePath.h"

#include <SFML/Audio/InputSoundFile.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Shader.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

namespace fs = std::filesystem;

namespace
{
fs::path resourceRoot()
{
    return fs::path(ResourcePath::binaryFolder()) / ".." / "Resources";
}

// What is wrong with one generated file, or an empty string.
std::string checkFile(const ResourceEntry& entry, const fs::path& file,
                      std::map<std::string, sf::Vector2u>& groups)
{
    // A file that cannot be opened or decoded returns at once, since nothing more can be measured.
    // Other faults are appended here, each closed by "; ", so one file can report several
    // together.
    std::ostringstream problem;
    switch (entry.kind)
    {
    case ResourceEntry::Picture:
    case ResourceEntry::Mask:
    {
        sf::Image image;
        if (!image.loadFromFile(file.string()))
            return "does not load as a picture";
        const sf::Vector2u size = image.getSize();
        // A width of 0 switches this check off, height included. The test of maxWidth below works
        // the same way.
        if (entry.width && (size.x != entry.width || size.y != entry.height))
            problem << "is " << size.x << " x " << size.y << ", must be " << entry.width << " x "
                    << entry.height << "; ";
        if (entry.maxWidth && (size.x > entry.maxWidth || size.y > entry.maxHeight))
            problem << "is " << size.x << " x " << size.y << ", must fit " << entry.maxWidth << " x "
                    << entry.maxHeight << "; ";
        // Needs no guard: the sizes are unsigned, so a minimum of 0 can never exceed them.
        if (size.x < entry.minWidth || size.y < entry.minHeight)
            problem << "is smaller than " << entry.minWidth << " x " << entry.minHeight << "; ";
        if (!entry.sameSizeGroup.empty())
        {
            // emplace stores a size only for the first picture of a group and otherwise returns
            // the one already there. If the first is 32 x 32 and the second 32 x 40, the second is
            // reported; the first never is, so the odd one out may be the one not named.
            auto [first, inserted] = groups.emplace(entry.sameSizeGroup, size);
            if (!inserted && first->second != size)
                problem << "differs in size from the other " << entry.sameSizeGroup << "; ";
        }
        if (entry.kind == ResourceEntry::Mask)
        {
            // Samples every seventh pixel both ways to keep large masks quick: a row 20 wide is
            // read at x = 0, 7 and 14. The first translucent sample ends the check, with any size
            // faults found before it kept in front.
            for (unsigned y = 0; y < size.y; y += 7)
                for (unsigned x = 0; x < size.x; x += 7)
                    if (image.getPixel(x, y).a != 255)
                        return problem.str() + "has a pixel that is not opaque";
        }
        break;
    }
    case ResourceEntry::Font:
    {
        sf::Font font;
        if (!font.loadFromFile(file.string()))
            return "does not load as a font";
        for (sf::Uint32 letter : {U'é', U'è', U'à', U'ç', U'û', U'ù', U'ê', U'…', U'Ç'})
            if (font.getGlyph(letter, 30, false).advance <= 0.f)
                problem << "lacks U+" << std::hex << letter << std::dec << "; ";
        break;
    }
    case ResourceEntry::Effect:
    {
        sf::SoundBuffer buffer;
        if (!buffer.loadFromFile(file.string()))
            return "does not load as a sound";
        const float seconds = buffer.getDuration().asSeconds();
        // Both limits are inclusive: exactly 0.2 s or 2 s passes.
        if (seconds < 0.2f || seconds > 2.f)
            problem << "lasts " << seconds << " s, not 0.2 to 2 s; ";
        break;
    }
    case ResourceEntry::Music:
    {
        // Opening the stream is enough to learn its duration, whereas a SoundBuffer would decode
        // the whole track into memory.
        sf::InputSoundFile music;
        if (!music.openFromFile(file.string()))
            return "does not open as a music";
        if (music.getDuration().asSeconds() < 45.f)
            problem << "lasts " << music.getDuration().asSeconds() << " s, under 45 s; ";
        break;
    }
    case ResourceEntry::Shader:
    {
        sf::Shader shader;
        // Where the machine has no shader support the compilation is skipped and the file passes
        // on its presence alone.
        if (sf::Shader::isAvailable() && !shader.loadFromFile(file.string(), sf::Shader::Fragment))
            return "does not compile as a fragment shader";
        break;
    }
    case ResourceEntry::Video:
    {
        std::ifstream in(file, std::ios::binary);
        char head[8] = {};
        in.read(head, sizeof head);
        // An MP4 file begins with a four-byte box size followed by the type "ftyp", hence the
        // offset of 4. A file under 8 bytes leaves the stream failed and is refused too.
        if (!in || std::string(head + 4, 4) != "ftyp")
            return "is not an MP4 file";
        break;
    }
    case ResourceEntry::Catalogue:
    {
        MessageCatalogue catalogue;
        // Goes through the game's own loader, which takes a game path rather than the path in
        // file.
        if (!ResourceFile::load(catalogue, "../Resources/" + entry.path))
            return "does not load as a catalogue";
        if (!catalogue.has(text::options::language))
            problem << "does not translate the texts of the game; ";
        break;
    }
    }
    return problem.str();
}
} // namespace

// Every file the game reads is generated, under its exact name, with the sizes the game relies on.
TEST(ResourceManifest, EveryFileIsGeneratedAsTheGameNeedsIt)
{
    std::vector<std::string> missing;
    std::vector<std::string> wrong;
    // Declared outside the loop because the sizes must outlive each entry to be compared with
    // later ones.
    std::map<std::string, sf::Vector2u> groups;
    for (const ResourceEntry& entry : resourceManifest())
    {
        const fs::path file = resourceRoot() / entry.path;
        // The exact name must exist: "background.png" and "Background.png" are two files.
        bool exact = false;
        // With an error code, a folder that does not exist yields an empty listing instead of an
        // exception, so its files count as missing.
        std::error_code error;
        for (const auto& sibling : fs::directory_iterator(file.parent_path(), error))
            exact = exact || sibling.path().filename() == file.filename();
        // An empty file counts as missing. The size is asked only once the name is found, and a
        // failed query returns the largest value, not 0, so such a file goes on to checkFile.
        if (!exact || fs::file_size(file, error) == 0)
        {
            missing.push_back(entry.path);
            continue;
        }
        const std::string problem = checkFile(entry, file, groups);
        if (!problem.empty())
            wrong.push_back(entry.path + " " + problem);
    }
    // Asserting once after the loop lets a single run list every fault.
    std::ostringstream report;
    for (const std::string& path : missing)
        report << "\n  not generated yet: " << path;
    for (const std::string& line : wrong)
        report << "\n  " << line;
    EXPECT_TRUE(missing.empty() && wrong.empty())
        << missing.size() << " missing, " << wrong.size() << " wrong:" << report.str();
}

// The game refuses a picture larger than the size its code relies on before decoding it: those
// sizes are the binding ones, whichever case the game path's folder is written in, and every
// picture of the tree passes its bound.
TEST(ResourceManifest, TheGameBoundsEachPictureByItsBindingSize)
{
    for (const ResourceEntry& entry : resourceManifest())
    {
        if (entry.kind != ResourceEntry::Picture && entry.kind != ResourceEntry::Mask)
            continue;
        const std::optional<ResourceFile::Size> bound =
            ResourceFile::pictureBound("../Resources/" + entry.path);
        // An empty optional never equals a size, so a picture whose bound is absent fails here as
        // well as one whose bound differs.
        if (entry.width > 0)
            EXPECT_EQ(bound, (ResourceFile::Size{entry.width, entry.height})) << entry.path;
        else
            EXPECT_FALSE(bound) << entry.path << " has no binding size";
        // Two empty optionals are equal, so this also requires that a picture without a binding
        // size has no bound under the lower-case folder.
        EXPECT_EQ(ResourceFile::pictureBound("../resources/" + entry.path), bound) << entry.path;
        sf::Image picture;
        EXPECT_TRUE(ResourceFile::load(picture, "../Resources/" + entry.path)) << entry.path;
    }
}
