#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>

// A language's catalogue of texts, read from a compiled gettext catalogue (a .mo file): the
// translation of each text, under the text's French words. Read here rather than through the C
// library's gettext, which only translates under a locale that the system has generated.
class MessageCatalogue
{
public:
    // An empty catalogue: every text stands as it is written.
    MessageCatalogue() = default;

    // The catalogue in the bytes of a .mo file, in either byte order. What keeps them from being
    // one (too short, another file, a table or a text that lies outside the file) is written to
    // why, and the catalogue is then empty.
    static MessageCatalogue read(std::string_view bytes, std::string& why);

    // The translation of a text; the text itself where the catalogue has none.
    std::string_view translate(std::string_view french) const;
    // Whether the catalogue translates the text.
    bool has(std::string_view french) const;
    // The number of texts translated.
    std::size_t size() const { return translations.size(); }
    // Every French text the catalogue translates, with its translation, in the French texts' order.
    const std::map<std::string, std::string, std::less<>>& entries() const { return translations; }

private:
    std::map<std::string, std::string, std::less<>> translations;
};
