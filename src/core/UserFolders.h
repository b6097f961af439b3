#pragma once

#include <filesystem>

// The player's own folders, as the XDG base directories name them.
namespace userFolders
{
// The player's home: HOME, or the home the password database gives the user when HOME is unset
// or not an absolute path; empty when neither says.
std::filesystem::path home();
// The folder an XDG variable names (XDG_CONFIG_HOME, XDG_DATA_HOME) when it holds an absolute
// path; otherwise its default below the home (".config", ".local/share").
std::filesystem::path base(const char* variable, const std::filesystem::path& belowHome);
// The game's folders in them: where its settings and its saved game are kept.
std::filesystem::path config();
std::filesystem::path data();
} // namespace userFolders
