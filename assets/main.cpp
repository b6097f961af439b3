#include "tree/Tree.h"

#include "data/Languages.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace
{
// Each language's compiled catalogue, for the words of the pictures; false, saying why, when one
// is missing or damaged.
bool readCatalogues(Generator& generator, const std::string& folder)
{
    for (int language = language::french + 1; language < language::count; ++language)
    {
        const std::string file =
            folder + "/" + language::rows[static_cast<std::size_t>(language)].code + ".mo";
        std::ifstream in(file, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string why;
        MessageCatalogue catalogue = MessageCatalogue::read(bytes, why);
        if (!in.is_open() || !why.empty())
        {
            std::cerr << "resource generator: the catalogue " << file << " cannot be read"
                      << (why.empty() ? "" : " (" + why + ")") << '\n';
            return false;
        }
        generator.useCatalogue(language, std::move(catalogue));
    }
    return true;
}
} // namespace

// Writes the resource tree into the folder given as the first argument; further arguments keep
// only the files whose path starts with one of them (to redraw a few files by hand).
int main(int argc, char** argv)
{
    if (argc < 2)
    {
        std::cerr << "usage: vessane_assets RESOURCE_FOLDER [PATH_PREFIX...]\n";
        return 2;
    }
    Generator generator;
    addResourceTree(generator, VESSANE_CATALOGUES);
    if (!readCatalogues(generator, VESSANE_CATALOGUES))
        return 1;
    // The tree is the game's resource table, file for file, or nothing is written.
    const std::vector<std::string> mismatches = generator.mismatches();
    for (const std::string& mismatch : mismatches)
        std::cerr << "resource generator: " << mismatch << '\n';
    if (!mismatches.empty())
        return 1;
    const std::vector<std::string> prefixes(argv + 2, argv + argc);
    const int failures = generator.run(argv[1], std::thread::hardware_concurrency(), prefixes);
    return failures == 0 ? 0 : 1;
}
