#include "core/CommandLine.h"

#include "core/Language.h"
#include "data/Texts.h"

#include <ostream>

CommandLine::CommandLine(const std::vector<std::string>& arguments)
{
    for (const std::string& argument : arguments)
    {
        if (argument == "--fullscreen" || argument == "--windowed")
        {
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
        return;
    }
}

CommandLine::CommandLine(int argc, const char* const* argv)
    : CommandLine(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc))
{
}

int CommandLine::answer(std::ostream& out, std::ostream& err) const
{
    switch (request)
    {
    case Request::Help: out << translated(text::commandLine::usage) << std::flush; return 0;
    case Request::Version: out << "Vessane " << VESSANE_VERSION << std::endl; return 0;
    case Request::Unknown:
        err << translated(text::commandLine::unknownArgument, unknown) << std::endl;
        return 2;
    case Request::Play: break;
    }
    return 0;
}
