#include "core/CommandLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

// Each command line as the player types it: what the game does with it, its status and what it
// prints where.
TEST(CommandLine, EachLineGivesItsRequestStatusAndOutput)
{
    using Request = CommandLine::Request;
    struct Case
    {
        std::vector<std::string> arguments;
        Request request;
        bool fullscreen;
        int status;
        const char* out;
        const char* err;
    };
    const Case cases[] = {
        {{}, Request::Play, true, 0, "", ""},
        {{"--windowed"}, Request::Play, false, 0, "", ""},
        {{"--fullscreen"}, Request::Play, true, 0, "", ""},
        {{"--windowed", "--fullscreen"}, Request::Play, true, 0, "", ""},
        {{"--fullscreen", "--windowed"}, Request::Play, false, 0, "", ""},
        {{"--help"}, Request::Help, true, 0, "Usage: vessane [--fullscreen | --windowed]\n", ""},
        {{"-h"}, Request::Help, true, 0, "Usage: vessane", ""},
        {{"--version"}, Request::Version, true, 0, "Vessane 1.", ""},
        {{"--windowed", "--version", "--bogus"}, Request::Version, false, 0, "Vessane ", ""},
        {{"--bogus"}, Request::Unknown, true, 2, "", "vessane: unknown argument '--bogus'"},
        {{"level1"}, Request::Unknown, true, 2, "", "unknown argument 'level1'"},
        {{"--bogus", "--help"}, Request::Unknown, true, 2, "", "'--bogus'"},
        {{"--window"}, Request::Unknown, true, 2, "", "'--window'"},
        {{"-"}, Request::Unknown, true, 2, "", "'-'"},
    };
    for (const Case& c : cases)
    {
        std::string line;
        for (const std::string& argument : c.arguments)
            line += " " + argument;
        const CommandLine commandLine(c.arguments);
        EXPECT_EQ(commandLine.request, c.request) << line;
        EXPECT_EQ(commandLine.fullscreen, c.fullscreen) << line;
        if (c.request == Request::Play)
            continue;
        std::ostringstream outStream;
        std::ostringstream errStream;
        EXPECT_EQ(commandLine.answer(outStream, errStream), c.status) << line;
        const std::string out = outStream.str();
        const std::string err = errStream.str();
        EXPECT_EQ(out.rfind(c.out, 0), 0u) << line << ": " << out;
        EXPECT_NE(err.find(c.err), std::string::npos) << line << ": " << err;
        // The usage and the version leave the error stream alone; an unknown argument is one short
        // line on it and nothing else.
        EXPECT_EQ(c.status == 0 ? err : out, "") << line;
        const std::string& printed = c.status == 0 ? out : err;
        EXPECT_EQ(printed.back(), '\n') << line;
        if (c.request != Request::Help)
        {
            EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << line;
        }
    }
}

// The program's name is not an argument; a line given as argc and argv reads the same.
TEST(CommandLine, ArgvSkipsTheProgramsName)
{
    const char* const argv[] = {"vessane", "--windowed"};
    EXPECT_FALSE(CommandLine(2, argv).fullscreen);
    EXPECT_EQ(CommandLine(1, argv).request, CommandLine::Request::Play);
    EXPECT_EQ(CommandLine(0, argv).request, CommandLine::Request::Play);
}
