#pragma once

#include <string>

// Turns a game path such as "../Resources/Fonts/font.ttf" into a file path. Game paths are
// relative to the folder that holds the game binary, never to the working directory; a path
// component that does not exist as written is matched without regard to case.
class ResourcePath
{
public:
    static std::string resolve(const std::string& gamePath);
    // The folder that holds the running binary.
    static std::string binaryFolder();
};
