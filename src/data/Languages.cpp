#include "data/Languages.h"

namespace language
{
const std::array<Row, count> rows = {{
    {"fr", "français", "fr"},
    {"en", "English", "en"},
}};

std::optional<int> ofCode(std::string_view code)
{
    // A locale name is the language, then its territory, codeset or modifier.
    const std::string_view language = code.substr(0, code.find_first_of("_.@-"));
    for (int number = 0; number < count; ++number)
        if (language == rows[static_cast<std::size_t>(number)].code)
            return number;
    return std::nullopt;
}

std::optional<std::string> cataloguePath(int language)
{
    if (language <= french || language >= count)
        return std::nullopt;
    return std::string("../Resources/locale/") + rows[static_cast<std::size_t>(language)].code +
           "/LC_MESSAGES/vessane.mo";
}

std::string picturePath(std::string_view gamePath, int language)
{
    if (language <= french || language >= count)
        return std::string(gamePath);
    // Below "../Resources/" (or "../resources/", as some rows write it), the language's folder.
    const std::size_t below = gamePath.find('/', 3) + 1;
    return std::string(gamePath.substr(0, below)) + rows[static_cast<std::size_t>(language)].code + "/" +
           std::string(gamePath.substr(below));
}
} // namespace language
