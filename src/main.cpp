/*
 * Answers a command line that does not ask to play, or runs the game; either result becomes the
 * exit code.
 */
#include "core/CommandLine.h"
#include "core/Entry.h"

#include <iostream>

int main(int argc, char** argv)
{
    keepStandardStreamsOpen();
    const CommandLine commandLine(argc, argv);
    if (commandLine.request != CommandLine::Request::Play)
        return commandLine.answer(std::cout, std::cerr);
    return runGame(commandLine.fullscreen);
}
