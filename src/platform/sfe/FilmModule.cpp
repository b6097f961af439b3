#include "platform/sfe/FilmModule.h"

#include "core/BinaryFolder.h"

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <iostream>
#include <vector>

namespace
{
constexpr const char* entryName = "vessane_film_player_maker";

// Reads exactly size bytes at offset; false when the file holds fewer.
bool readAt(int descriptor, void* into, std::size_t size, off_t offset)
{
    auto* bytes = static_cast<char*>(into);
    while (size > 0)
    {
        const ssize_t got = pread(descriptor, bytes, size, offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        bytes += got;
        size -= static_cast<std::size_t>(got);
        offset += got;
    }
    return true;
}

// Whether a table of count entries of entrySize bytes at offset lies within a file of size bytes.
bool within(std::uint64_t offset, std::uint64_t count, std::uint64_t entrySize, std::uint64_t size)
{
    return offset <= size && count <= (size - offset) / (entrySize ? entrySize : 1);
}

// Why the file at path is no module the loader may map, or nothing: the loader maps the module
// from the file and touches its pages, so a file cut short kills the process with SIGBUS inside
// dlopen, and a FIFO or a device blocks it for good. A module is a regular file, an ELF shared
// object of this machine's kind, and holds every segment and the section table its headers state.
std::string unloadable(const std::string& path)
{
    struct stat status
    {
    };
    if (stat(path.c_str(), &status) != 0)
        return std::strerror(errno);
    if (!S_ISREG(status.st_mode))
        return "not a regular file";
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return std::strerror(errno);
    std::string why;
    ElfW(Ehdr) header{};
    const auto size = static_cast<std::uint64_t>(status.st_size);
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
        why = "not a regular file";
    else if (!readAt(descriptor, &header, sizeof header, 0) ||
             std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0)
        why = "not an ELF file";
    else if (header.e_ident[EI_CLASS] != (sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32) ||
             header.e_type != ET_DYN || header.e_phentsize != sizeof(ElfW(Phdr)))
        why = "not a shared library of this machine";
    else if (!within(header.e_phoff, header.e_phnum, sizeof(ElfW(Phdr)), size) ||
             !within(header.e_shoff, header.e_shnum, header.e_shentsize, size))
        why = "the file is cut short: its headers lie beyond its end";
    else
    {
        std::vector<ElfW(Phdr)> segments(header.e_phnum);
        if (!readAt(descriptor, segments.data(), segments.size() * sizeof(ElfW(Phdr)),
                    static_cast<off_t>(header.e_phoff)))
            why = "the file is cut short: its headers cannot be read";
        for (const ElfW(Phdr) & segment : segments)
        {
            if (why.empty() && segment.p_type == PT_LOAD &&
                !within(segment.p_offset, segment.p_filesz, 1, size))
                why = "the file is cut short: a segment lies beyond its end";
        }
    }
    close(descriptor);
    return why;
}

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
    why = unloadable(path);
    if (!why.empty())
        return nullptr;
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
