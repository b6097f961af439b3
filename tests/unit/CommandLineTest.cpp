#include "core/CommandLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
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

// A refused argument reaches the terminal as text it only shows: its escapes, line breaks and
// bytes that are no UTF-8 written out, the rest as typed, and a long one cut short.
TEST(CommandLine, ARefusedArgumentIsShownEscapedAndCut)
{
    const std::string longOne = "--" + std::string(131070, 'x');
    const std::pair<std::string, std::string> cases[] = {
        {"--fenêtré", "'--fenêtré'"},
        {"--\x1b[2Jcleared", "'--\\x1b[2Jcleared'"},
        {"two\nlines\t", "'two\\x0alines\\x09'"},
        {"back\\slash", "'back\\\\slash'"},
        {"\xc3(\xff\xc2\x9b", "'\\xc3(\\xff\\xc2\\x9b'"},
        {longOne, "'--" + std::string(58, 'x') + "... (131072 bytes)'"},
    };
    for (const auto& [argument, shown] : cases)
    {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(CommandLine({argument}).answer(out, err), 2);
        EXPECT_EQ(err.str(), "vessane: unknown argument " + shown + " (vessane --help lists the options)\n");
    }
}

// The usage or the version that cannot be written (a full disk) is an error, said on err.
TEST(CommandLine, AnAnswerThatCannotBeWrittenEndsWithStatusOne)
{
    for (const char* request : {"--help", "--version"})
    {
        std::ofstream full("/dev/full");
        ASSERT_TRUE(full.is_open());
        std::ostringstream err;
        EXPECT_EQ(CommandLine({request}).answer(full, err), 1) << request;
        const std::string what = request == std::string("--help") ? "usage" : "version";
        EXPECT_EQ(err.str(), "vessane: the " + what + " cannot be written (No space left on device)\n");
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
