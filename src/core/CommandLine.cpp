/*
 * Turns the program's arguments into a request and a fullscreen choice, then answers requests that
 * need no game. The constructor parses and answer() prints, so parsing itself writes nothing.
 */
#include "core/CommandLine.h"

#include <ostream>

namespace
{
const char* const usage = "Usage: vessane [--fullscreen | --windowed]\n"
                          "A point-and-click adventure game in French: one night in a grim fairy-tale town.\n"
                          "\n"
                          "  --fullscreen  play fullscreen at the desktop's size (the default)\n"
                          "  --windowed    play in a window\n"
                          "  -h, --help    show this help and end\n"
                          "  --version     show the version and end\n"
                          "\n"
                          "In the game: F5 switches between fullscreen and a window, Escape quits.\n"
                          "The volumes and choices made in OPTIONS are kept in\n"
                          "$XDG_CONFIG_HOME/vessane/settings.ini\n"
                          "(~/.config/vessane/settings.ini when XDG_CONFIG_HOME is not set).\n";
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

// Returns an exit code: 2 for an unknown argument, reported on err, otherwise 0. Play also gives 0
// and prints nothing, so the code alone does not tell it from help.
int CommandLine::answer(std::ostream& out, std::ostream& err) const
{
    switch (request)
    {
    case Request::Help: out << usage << std::flush; return 0;
    case Request::Version: out << "Vessane " << VESSANE_VERSION << std::endl; return 0;
    case Request::Unknown:
        err << "vessane: unknown argument '" << unknown << "' (vessane --help lists the options)"
            << std::endl;
        return 2;
    case Request::Play: break;
    }
    return 0;
}
