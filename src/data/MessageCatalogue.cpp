#include "data/MessageCatalogue.h"

#include <cstdint>
#include <optional>

namespace
{
constexpr std::uint32_t magic = 0x950412de;
constexpr std::uint32_t swappedMagic = 0xde120495;
constexpr std::size_t headerSize = 28;
// The field of the message context ends with this byte; the catalogues' keys carry none.
constexpr char contextEnd = '\x04';

// The numbers of a .mo file, in the byte order its first word states.
class Words
{
public:
    Words(std::string_view bytes, bool bigEndian)
        : bytes(bytes)
        , bigEndian(bigEndian)
    {
    }

    std::optional<std::uint32_t> at(std::size_t offset) const
    {
        if (offset > bytes.size() || bytes.size() - offset < 4)
            return std::nullopt;
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i)
        {
            const auto byte = static_cast<std::uint8_t>(bytes[offset + (bigEndian ? i : 3 - i)]);
            value = (value << 8) | byte;
        }
        return value;
    }

    // The text described at a table's entry: its length, then its offset; it must end with a
    // null byte inside the file.
    std::optional<std::string_view> text(std::size_t entry) const
    {
        const auto length = at(entry);
        const auto offset = at(entry + 4);
        if (!length || !offset || *offset > bytes.size() || bytes.size() - *offset <= *length ||
            bytes[*offset + *length] != '\0')
            return std::nullopt;
        return bytes.substr(*offset, *length);
    }

private:
    std::string_view bytes;
    bool bigEndian;
};
} // namespace

MessageCatalogue MessageCatalogue::read(std::string_view bytes, std::string& why)
{
    MessageCatalogue catalogue;
    if (bytes.size() < headerSize)
    {
        why = "too short to be a catalogue";
        return catalogue;
    }
    // The first word, read big-endian, says which order the others are in.
    const auto first = Words(bytes, true).at(0);
    if (first != magic && first != swappedMagic)
    {
        why = "not a compiled catalogue";
        return catalogue;
    }
    const Words words(bytes, first == magic);
    const std::uint32_t revision = *words.at(4);
    if (revision >> 16 != 0 && revision >> 16 != 1)
    {
        why = "a catalogue of an unknown revision";
        return catalogue;
    }
    const std::uint32_t count = *words.at(8);
    const std::uint32_t originals = *words.at(12);
    const std::uint32_t translated = *words.at(16);
    for (std::uint32_t i = 0; i < count; ++i)
    {
        const auto french = words.text(std::size_t{originals} + std::size_t{i} * 8);
        const auto translation = words.text(std::size_t{translated} + std::size_t{i} * 8);
        if (!french || !translation)
        {
            why = "a text of the catalogue lies outside the file";
            catalogue.translations.clear();
            return catalogue;
        }
        // The header (the empty key) and any text with a context or plural forms are not the
        // game's.
        if (french->empty() || french->find(contextEnd) != std::string_view::npos ||
            french->find('\0') != std::string_view::npos)
            continue;
        catalogue.translations.emplace(*french, *translation);
    }
    return catalogue;
}

std::string_view MessageCatalogue::translate(std::string_view french) const
{
    const auto found = translations.find(french);
    return found == translations.end() ? french : std::string_view(found->second);
}

bool MessageCatalogue::has(std::string_view french) const
{
    return translations.find(french) != translations.end();
}
