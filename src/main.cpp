/*
 * Reads the command line, then either answers a request other than Play on the standard streams or
 * runs the game; the chosen call's result becomes the exit code.
 */
#include "core/CommandLine.h"
#include "core/Entry.h"
#include "core/Language.h"
#include "resources/LanguageSwitch.h"

#include <iostream>

int main(int argc, char** argv)
{
    keepStandardStreamsOpen();
    const CommandLine commandLine(argc, argv);
    if (commandLine.request != CommandLine::Request::Play)
    {
        // Before the game starts, the environment's language.
        LanguageSwitch::to(Language::fromEnvironment());
        return commandLine.answer(std::cout, std::cerr);
    }
    return runGame(commandLine.fullscreen);
}
