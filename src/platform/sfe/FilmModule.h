#pragma once

#include "platform/sfe/MoviePlayer.h"

#include <memory>
#include <string>

namespace sfe
{
// FFmpeg's side of the film player is a module of the game's own, a shared library loaded the
// first time a film is opened: the game does not load FFmpeg, and the hundred-odd libraries it
// brings, before its first frame.
class FilmModule
{
public:
    // A new player from the module beside the game's binary; none when the module cannot be
    // loaded, which the first film opened says in one line: every film then counts as missing.
    static std::unique_ptr<MoviePlayer> makePlayer();
    // Where the module lies, from the binary's own folder: the same path in the build tree and
    // once installed.
    static std::string path();
    // Loads the module at path: its maker, or none and the reason in why. Like every resource, the
    // module is looked at before it is loaded: what is not a regular file holding the whole
    // shared library its headers describe is refused without being opened by the loader.
    static PlayerMaker load(const std::string& path, std::string& why);
};
} // namespace sfe
