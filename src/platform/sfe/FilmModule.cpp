#include "platform/sfe/FilmModule.h"

#include "core/BinaryFolder.h"

#include <dlfcn.h>

#include <filesystem>
#include <iostream>

namespace
{
constexpr const char* entryName = "vessane_film_player_maker";

// The module is loaded once per process and never unloaded: the players it made, and the sound
// threads they start, run its code until the process ends.
sfe::PlayerMaker loadedModule()
{
    const std::string path = sfe::FilmModule::path();
    std::string why;
    const sfe::PlayerMaker maker = sfe::FilmModule::load(path, why);
    if (!maker)
        std::cerr << "Films cannot be played: the film player \"" << path << "\" cannot be loaded (" << why
                  << "); every film counts as missing" << std::endl;
    return maker;
}
} // namespace

namespace sfe
{
std::unique_ptr<MoviePlayer> FilmModule::makePlayer()
{
    static const PlayerMaker maker = loadedModule();
    return maker ? maker() : nullptr;
}

std::string FilmModule::path()
{
    // VESSANE_FILM_MODULE: the module's path relative to the binary's folder.
    return (std::filesystem::path(binaryFolder()) / VESSANE_FILM_MODULE).lexically_normal().string();
}

PlayerMaker FilmModule::load(const std::string& path, std::string& why)
{
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module)
    {
        why = dlerror();
        return nullptr;
    }
    const auto entry = reinterpret_cast<PlayerMaker (*)()>(dlsym(module, entryName));
    if (!entry)
    {
        why = dlerror();
        dlclose(module);
        return nullptr;
    }
    return entry();
}
} // namespace sfe
