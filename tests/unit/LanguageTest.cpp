#include "Harness.h"

#include "core/Language.h"
#include "data/Ids.h"
#include "data/Languages.h"
#include "data/MessageCatalogue.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace
{
namespace fs = std::filesystem;

const char* const catalogueSource = R"(msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"
"Language: en\n"

msgid "oui"
msgstr "yes"

#, c-format
msgid "%s : "
msgstr "%s: "

msgid "Oops, ma soeur !\n Tant pis."
msgstr "Oops, my sister!\n Oh well."

msgctxt "menu"
msgid "non"
msgstr "no"

msgid "un ours"
msgid_plural "des ours"
msgstr[0] "a bear"
msgstr[1] "bears"
)";

// The bytes of the catalogue above, compiled by msgfmt in the given byte order.
std::string compiled(const std::string& endianness)
{
    const fs::path folder = fs::path(testOutputFolder()) / "catalogues";
    fs::create_directories(folder);
    const fs::path source = folder / "en.po";
    const fs::path mo = folder / ("en-" + endianness + ".mo");
    std::ofstream(source) << catalogueSource;
    const std::string command =
        "msgfmt --endianness=" + endianness + " -o '" + mo.string() + "' '" + source.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(mo, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

MessageCatalogue read(const std::string& bytes)
{
    std::string why;
    MessageCatalogue catalogue = MessageCatalogue::read(bytes, why);
    EXPECT_EQ(why, "");
    return catalogue;
}
} // namespace

// A catalogue compiled by GNU gettext reads the same in either byte order; a text with a context or
// plural forms, which the game never asks for, is left out, and a text it lacks stands as written.
TEST(MessageCatalogue, ReadsWhatMsgfmtCompilesInEitherByteOrder)
{
    for (const char* endianness : {"little", "big"})
    {
        SCOPED_TRACE(endianness);
        const MessageCatalogue catalogue = read(compiled(endianness));
        EXPECT_EQ(catalogue.size(), 3u);
        EXPECT_EQ(catalogue.translate("oui"), "yes");
        EXPECT_EQ(catalogue.translate("Oops, ma soeur !\n Tant pis."), "Oops, my sister!\n Oh well.");
        EXPECT_EQ(catalogue.translate("non"), "non");
        EXPECT_EQ(catalogue.translate("un ours"), "un ours");
        EXPECT_FALSE(catalogue.has("Langue :"));
        EXPECT_EQ(catalogue.translate("Langue :"), "Langue :");
    }
}

// Bytes that are no catalogue, or whose tables point outside them, give an empty catalogue and
// say why, whatever they hold.
TEST(MessageCatalogue, RefusesBytesThatAreNoCatalogue)
{
    const std::string good = compiled("little");
    std::string countTooLarge = good;
    countTooLarge[8] = '\x7f';
    std::string textOutside = good;
    // The first original's offset, far past the end.
    textOutside[std::uint8_t(good[12]) + 4 + 3] = '\x7f';
    std::string newRevision = good;
    newRevision[6] = '\x02';
    const std::map<std::string, std::string> cases = {
        {"empty", ""},
        {"a picture", std::string("\x89PNG\r\n\x1a\n", 8) + std::string(40, '\0')},
        {"cut after its header", good.substr(0, 28)},
        {"cut in half", good.substr(0, good.size() / 2)},
        {"a count past its end", countTooLarge},
        {"a text outside it", textOutside},
        {"an unknown revision", newRevision},
    };
    for (const auto& [name, bytes] : cases)
    {
        std::string why;
        const MessageCatalogue catalogue = MessageCatalogue::read(bytes, why);
        EXPECT_EQ(catalogue.size(), 0u) << name;
        EXPECT_NE(why, "") << name;
    }
}

// The language at the start: the first of LANGUAGE's list that the game speaks, else the first
// locale variable set, whose language is English only for "en...".
TEST(Language, FollowsTheEnvironment)
{
    using Variables = std::map<std::string, std::string>;
    struct Case
    {
        Variables variables;
        int language;
    };
    const Case cases[] = {
        {{}, language::french},
        {{{"LANG", "C.UTF-8"}}, language::french},
        {{{"LANG", "en_GB.UTF-8"}}, language::english},
        {{{"LANG", "en"}}, language::english},
        {{{"LANG", "fr_FR.UTF-8"}}, language::french},
        {{{"LANG", "de_DE.UTF-8"}}, language::french},
        {{{"LANG", "eng"}}, language::french},
        {{{"LC_ALL", "C"}, {"LANG", "en_GB.UTF-8"}}, language::french},
        {{{"LC_ALL", ""}, {"LANG", "en_GB.UTF-8"}}, language::english},
        {{{"LC_MESSAGES", "en_US.UTF-8"}, {"LANG", "fr_FR.UTF-8"}}, language::english},
        {{{"LC_ALL", "en_IE@euro"}, {"LC_MESSAGES", "fr_FR"}}, language::english},
        {{{"LANGUAGE", "en_GB:fr"}, {"LANG", "C"}}, language::english},
        {{{"LANGUAGE", "de:fr:en"}, {"LANG", "en_GB.UTF-8"}}, language::french},
        {{{"LANGUAGE", "de:nl"}, {"LANG", "en_GB.UTF-8"}}, language::english},
        {{{"LANGUAGE", ""}, {"LANG", "en_GB.UTF-8"}}, language::english},
    };
    for (const Case& c : cases)
    {
        std::string named;
        for (const auto& [name, value] : c.variables)
            named += name + "=" + value + " ";
        const int language = Language::fromEnvironment(
            [&](const char* name)
            {
                const auto found = c.variables.find(name);
                return found == c.variables.end() ? nullptr : found->second.c_str();
            });
        EXPECT_EQ(language, c.language) << named;
    }
}

// The texts shown are those of the catalogue spoken, a name put in its place; back in French, every
// text is its own words again.
TEST(Language, TranslatesThroughTheCatalogueSpoken)
{
    Language::use(language::english, read(compiled("little")));
    EXPECT_EQ(Language::current(), language::english);
    EXPECT_EQ(translated("oui"), "yes");
    EXPECT_EQ(translated("%s : ", "Bear 1"), "Bear 1: ");
    EXPECT_EQ(translated("Langue :"), "Langue :");
    Language::use(language::french, MessageCatalogue());
    EXPECT_EQ(translated("oui"), "oui");
    EXPECT_EQ(translated("%s : ", "Ours 1"), "Ours 1 : ");
}
