#pragma once

#include <string>
#include <vector>

// Turns a game path such as "../Resources/Fonts/font.ttf" into a file path. Game paths are
// relative to the folder that holds the game binary, never to the working directory; a path
// component that does not exist as written is matched without regard to case. Climbing out of
// the binary's folder reaches the folder that holds the resource tree: the binary's parent in the
// build tree (bin/../Resources), the game's data folder once installed
// (games/../share/games/vessane/Resources), whatever the prefix.
class ResourcePath
{
public:
    static std::string resolve(const std::string& gamePath);
    // The folder that holds the running binary.
    static std::string binaryFolder();
    // The places the resource tree may be, in the order they are looked at: the build tree's,
    // then the installed one.
    static std::vector<std::string> treeFolders();
};
