/*
 * Checks that a Generator reports every difference between the writers it was given and the game's
 * resource table. A generator filled from the table must report no mismatch. Each case then spoils
 * such a generator in one way and expects exactly one message, word for word.
 */
#include "kit/Generator.h"

#include "data/Resources.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
// A placeholder writer: the tests look only at what mismatches() returns, not at files written.
void writeNothing(const std::string&) {}

// A writer for every file of the game's table, but for one path left out.
Generator everyFileBut(const char* leftOut = nullptr)
{
    // With no argument nothing is skipped. Paths are compared as strings, since comparing the
    // pointers would miss equal text stored elsewhere.
    Generator generator;
    for (const resource::Resource& row : resource::table())
        if (!leftOut || std::string(row.path) != leftOut)
            generator.add(row.path, writeNothing);
    return generator;
}

// The messages name files from below the resource folder, so the expected text needs this shorter
// form.
const std::string trapMask = resource::belowResourceFolder(resource::file::trapMask);
} // namespace

// The generator writes the tree only when its writers are the game's table, file for file.
TEST(Generator, AcceptsWritersForExactlyTheGamesFiles)
{
    EXPECT_EQ(everyFileBut().mismatches(), std::vector<std::string>{});
}

TEST(Generator, NamesEachWriterThatIsNotTheTable)
{
    struct Case
    {
        // Only labels a failure; leftOut and change together make the mismatch.
        const char* what;
        const char* leftOut;
        std::function<void(Generator&)> change;
        std::string problem;
    };
    const Case cases[] = {
        {"a file nothing writes", resource::file::trapMask, [](Generator&) {},
         "no writer for " + trapMask + ", which the game reads"},
        {"a file written twice", nullptr, [](Generator& g) { g.add(resource::file::trapMask, writeNothing); },
         "2 writers for " + trapMask},
        {"a file the game does not read", nullptr,
         [](Generator& g) { g.add("../Resources/_Game/Textures/Trap/spare.psd", writeNothing); },
         "a writer for _Game/Textures/Trap/spare.psd, which the game does not read"},
        {"a key no catalogue holds", nullptr,
         [](Generator& g) {
             g.add(resource::Key{resource::Catalogue::gameTextures, "Spare"}, writeNothing);
         },
         "a writer for the key \"Spare\", which no catalogue of the game holds"},
        {"a key of another catalogue", nullptr,
         [](Generator& g) {
             g.add(resource::Key{resource::Catalogue::menuTextures, resource::picture::dialogBox.name},
                   writeNothing);
         },
         "a writer for the key \"DialogBox\", which no catalogue of the game holds"},
    };
    for (const Case& c : cases)
    {
        // A fresh generator for each case keeps one case's change out of the next one's messages.
        Generator generator = everyFileBut(c.leftOut);
        c.change(generator);
        EXPECT_EQ(generator.mismatches(), std::vector<std::string>{c.problem}) << c.what;
    }
}
