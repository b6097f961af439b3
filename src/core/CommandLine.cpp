#include "core/CommandLine.h"

#include "core/Language.h"
#include "data/Texts.h"

#include <cerrno>
#include <ostream>
#include <system_error>

namespace
{
// How much of a refused argument the line shows.
constexpr std::size_t shownCharacters = 60;

// The length of the UTF-8 sequence of a printable character starting at text[at], or 0: a lead
// byte, its continuation bytes, the shortest form, and no control character (U+0080 to U+009F).
std::size_t printableSequence(const std::string& text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    const std::size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || at + length > text.size())
        return 0;
    char32_t code = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i)
    {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    const char32_t least[] = {0, 0, 0xA0, 0x800, 0x10000};
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code >= least[length] && code <= 0x10FFFF && !surrogate ? length : 0;
}

// A refused argument as the terminal may show it: printable characters as they are, any other
// byte (escape, a line break, what is no UTF-8) as \xNN, the backslash doubled, and at most
// shownCharacters of it, a long one ending with its length.
std::string shown(const std::string& argument)
{
    std::string text;
    std::size_t characters = 0;
    std::size_t at = 0;
    for (; at < argument.size() && characters < shownCharacters; ++characters)
    {
        const auto c = static_cast<unsigned char>(argument[at]);
        if (c == '\\')
            text += "\\\\";
        else if (c >= 0x20 && c < 0x7F)
            text += static_cast<char>(c);
        else if (const std::size_t length = printableSequence(argument, at))
        {
            text += argument.substr(at, length);
            at += length;
            continue;
        }
        else
        {
            const char* const digits = "0123456789abcdef";
            text += {'\\', 'x', digits[c >> 4], digits[c & 0xF]};
        }
        ++at;
    }
    if (at < argument.size())
        text += "... (" + std::to_string(argument.size()) + " bytes)";
    return text;
}

// Ends the answer printed on a stream: its status, or 1 with the line on err, naming the system's
// reason, when the stream could not take it (a full disk, a closed pipe).
int written(std::ostream& stream, std::ostream& err, const char* line, int status)
{
    stream.flush();
    if (stream)
        return status;
    const int why = errno;
    err << translated(line, std::generic_category().message(why)) << std::endl;
    return 1;
}
} // namespace

CommandLine::CommandLine(const std::vector<std::string>& arguments)
{
    for (const std::string& argument : arguments)
    {
        if (argument == "--fullscreen" || argument == "--windowed")
        {
            // The last of the two options wins, as parsing goes on after them.
            fullscreen = argument == "--fullscreen";
            continue;
        }
        if (argument == "-h" || argument == "--help")
            request = Request::Help;
        else if (argument == "--version")
            request = Request::Version;
        else
        {
            request = Request::Unknown;
            unknown = argument;
        }
        // Help, version or an unknown argument ends the parsing: in "--help --bad" the second is
        // never looked at.
        return;
    }
}

// Skips the program's name; with argc at 0 the range is empty instead of starting past its end.
CommandLine::CommandLine(int argc, const char* const* argv)
    : CommandLine(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc))
{
}

int CommandLine::answer(std::ostream& out, std::ostream& err) const
{
    switch (request)
    {
    case Request::Help:
        out << translated(text::commandLine::usage);
        return written(out, err, text::commandLine::usageUnwritten, 0);
    case Request::Version:
        out << "Vessane " << VESSANE_VERSION << "\n";
        return written(out, err, text::commandLine::versionUnwritten, 0);
    case Request::Unknown:
        err << translated(text::commandLine::unknownArgument, shown(unknown)) << std::endl;
        return 2;
    case Request::Play: break;
    }
    return 0;
}
