/*
 * Registers the two font files, each made by copying an OpenType font installed on the generating
 * machine, so both must be installed there beforehand.
 */
#include "tree/Tree.h"

#include <filesystem>
#include <string>

// The game's two faces, copied from the system's fonts.
namespace
{

void copyFont(const char* source, const std::string& fullPath)
{
    // A missing source makes copy_file throw; overwrite_existing lets a second run replace the
    // earlier copy instead of failing.
    std::filesystem::copy_file(source, fullPath, std::filesystem::copy_options::overwrite_existing);
}
} // namespace

void addFonts(Generator& generator)
{
    generator.add(resource::file::textFont, [](const std::string& p)
                  { copyFont("/usr/share/fonts/opentype/ebgaramond/EBGaramond12-Regular.otf", p); });
    generator.add(resource::font::cardinal, [](const std::string& p)
                  { copyFont("/usr/share/fonts/opentype/sortsmill/GoudyBookletter1911.otf", p); });
}
