/*
 * Loads the player's choices into a map of texts once, at construction, and answers from that map
 * afterwards. Values stay text until they are asked for, so each lookup checks its own and falls
 * back, with a message, when it does not fit. The setters change only the map; save() writes it
 * out whole.
 */
#include "core/Settings.h"

#include "core/AtomicFile.h"
#include "core/UserFolders.h"

#include <SFML/System/Err.hpp>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <ostream>
#include <system_error>

namespace fs = std::filesystem;

namespace
{
// A settings file is a few lines; anything much larger is not one.
constexpr std::uintmax_t largestFile = 64 * 1024;

// The carriage return counts as a blank, so files with Windows line ends read the same. Two
// blanks, a b, a blank and a return give first 2 and last 4, hence 3 characters.
std::string trimmed(const std::string& text)
{
    const char* const blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// The equals sign and the comment marks # and ; are left out, so a saved key reads back as the
// same key.
bool isKey(const std::string& key)
{
    if (key.empty())
        return false;
    for (const unsigned char c : key)
    {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                             c == '_' || c == '-' || c == '.';
        if (!allowed)
            return false;
    }
    return true;
}

// Tabs may stand inside a value. Lines come here trimmed, so a carriage return is refused only in
// the middle of one.
bool hasControlCharacter(const std::string& text)
{
    for (const unsigned char c : text)
    {
        if (c < 0x20 && c != '\t')
            return true;
    }
    return false;
}

// The shortest text that reads back as the same number.
std::string shortest(float value)
{
    // Ample for the shortest form of any float, so the conversion cannot run out of room. It also
    // ignores the locale, and the decimal mark is always a point.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}
} // namespace

Settings::Settings(std::filesystem::path file)
    : file(std::move(file))
{
    // The parameter of the same name has been moved from, so the member must be named through
    // this.
    const std::string name = this->file.string();
    std::error_code error;
    const fs::file_status status = fs::status(this->file, error);
    std::string why;
    // Tested before the error, which may be set for a missing file as well.
    if (status.type() == fs::file_type::not_found)
        why = "No settings are kept yet in " + name;
    else if (error)
        why = "The settings in " + name + " cannot be read (" + error.message() + ")";
    else if (!fs::is_regular_file(status))
        why = "The settings file " + name + " is not a regular file";
    else if (fs::file_size(this->file, error) > largestFile || error)
        why = "The settings file " + name + " is too large to be one";
    else if (std::ifstream in(this->file, std::ios::binary); !in)
        why = "The settings in " + name + " cannot be read";
    else
    {
        // The stream opened in the last condition is still in scope in this branch.
        const std::string contents((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (trimmed(contents).empty())
            why = "The settings file " + name + " is empty";
        else if (!readLines(contents))
            why = "The settings file " + name + " is damaged";
    }
    if (why.empty())
        return;
    // A damaged file may have filled some values before its bad line; they go too, so the defaults
    // apply as a whole.
    values.clear();
    sf::err() << why << ": the defaults are used" << std::endl;
}

// One bad line fails the whole file; blank lines and comments are passed over.
bool Settings::readLines(const std::string& contents)
{
    std::size_t start = 0;
    while (start < contents.size())
    {
        std::size_t end = contents.find('\n', start);
        // The last line may lack its newline; start then goes past the size and ends the loop.
        if (end == std::string::npos)
            end = contents.size();
        const std::string line = trimmed(contents.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line[0] == '#' || line[0] == ';')
            continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos || hasControlCharacter(line))
            return false;
        // Blanks around the first equals sign do not count, and later signs belong to the value: a
        // = b=c gives a and b=c.
        const std::string key = trimmed(line.substr(0, equals));
        if (!isKey(key))
            return false;
        // When a key comes twice, the later line wins.
        values[key] = trimmed(line.substr(equals + 1));
    }
    return true;
}

fs::path Settings::playerFile()
{
    const fs::path folder = userFolders::config();
    return folder.empty() ? folder : folder / "settings.ini";
}

// The key must be in the map, or at() throws; the callers here have all found it first.
void Settings::refuse(const std::string& key, const std::string& what, const std::string& used) const
{
    sf::err() << "The setting " << key << " = " << values.at(key) << " in " << file.string() << " is not "
              << what << ": " << used << " is used" << std::endl;
}

float Settings::number(const std::string& key, float fallback, float low, float high) const
{
    const auto kept = values.find(key);
    if (kept == values.end())
        return fallback;
    const std::string& text = kept->second;
    float value = 0.f;
    // Reading must reach the end of the text, so 1.5x is refused instead of being taken as 1.5.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The range also refuses "nan", for which every comparison is false.
    if (error == std::errc() && end == text.data() + text.size() && value >= low && value <= high)
        return value;
    // The refused text stays in the map, so each later lookup reports it again until a setter
    // replaces it.
    refuse(key, "a number from " + shortest(low) + " to " + shortest(high), shortest(fallback));
    return fallback;
}

bool Settings::flag(const std::string& key, bool fallback) const
{
    const auto kept = values.find(key);
    if (kept == values.end())
        return fallback;
    // The match is exact: True or 1 is refused.
    if (kept->second == "true" || kept->second == "false")
        return kept->second == "true";
    refuse(key, "true or false", fallback ? "true" : "false");
    return fallback;
}

std::string Settings::text(const std::string& key, const std::string& fallback) const
{
    const auto kept = values.find(key);
    // Any text is accepted, an empty one included; the fallback is only for a missing key.
    return kept == values.end() ? fallback : kept->second;
}

std::string Settings::choice(const std::string& key, const std::string& fallback,
                             const std::vector<std::string>& words) const
{
    const auto kept = values.find(key);
    if (kept == values.end())
        return fallback;
    // Compared letter for letter, case included. The fallback itself need not be among the words.
    if (std::find(words.begin(), words.end(), kept->second) != words.end())
        return kept->second;
    std::string list;
    for (const std::string& word : words)
        list += (list.empty() ? "" : ", ") + word;
    refuse(key, "one of " + list, fallback);
    return fallback;
}

void Settings::setNumber(const std::string& key, float value)
{
    values[key] = shortest(value);
}

void Settings::setFlag(const std::string& key, bool value)
{
    values[key] = value ? "true" : "false";
}

// The value must be a single line without control characters, since save() writes it as it stands.
// Blanks at its ends are lost at the next reading.
void Settings::setText(const std::string& key, const std::string& value)
{
    values[key] = value;
}

bool Settings::save() const
{
    std::string contents = "# Vessane: the choices made in OPTIONS, kept from one run to the next.\n";
    // The map gives the keys in sorted order. Keys the game never asked for are written back too,
    // but comments in the old file are not.
    for (const auto& [key, value] : values)
        contents += key + "=" + value + "\n";

    // The result is 0 on success and otherwise an errno value, put into words below.
    if (const int why = writeAtomically(file, contents); why != 0)
    {
        sf::err() << "The settings cannot be kept in " << file.string() << " ("
                  << std::generic_category().message(why) << ")" << std::endl;
        return false;
    }
    return true;
}
