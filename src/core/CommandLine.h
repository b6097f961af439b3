#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// What the player asks of the game on its command line: to play, fullscreen or in a window, to
// read its usage or its version, or something the game does not know.
class CommandLine
{
public:
    enum class Request
    {
        Play,
        Help,
        Version,
        Unknown
    };

    // The arguments after the program's name, read in order: a request for the usage, the
    // version or an unknown argument ends the reading; of --windowed and --fullscreen the last holds.
    explicit CommandLine(const std::vector<std::string>& arguments);
    CommandLine(int argc, const char* const* argv);

    // For any request but to play: prints the usage or the version on out (status 0; 1, with a
    // line on err, when out cannot take it), or the one line about an unknown argument on err
    // (status 2), the argument shown escaped and cut short. Returns the process's status.
    int answer(std::ostream& out, std::ostream& err) const;

    Request request = Request::Play;
    bool fullscreen = true;
    // The argument the game does not know.
    std::string unknown;
};
