/*
 * Registers, for each language after French, a writer that copies its compiled .mo file to its
 * place in the tree, replacing one already there.
 */
#include "tree/Tree.h"

#include "data/Languages.h"

#include <filesystem>
#include <string>

// Each language's catalogue of texts, as the build compiled it from po/.
void addCatalogues(Generator& generator, const std::string& compiled)
{
    for (int language = language::french + 1; language < language::count; ++language)
    {
        // Every language in this loop needs a catalogue path.
        const std::string path = *language::cataloguePath(language);
        const std::string source =
            compiled + "/" + language::rows[static_cast<std::size_t>(language)].code + ".mo";
        generator.add(
            path.c_str(), [source](const std::string& p)
            { std::filesystem::copy_file(source, p, std::filesystem::copy_options::overwrite_existing); });
    }
}
