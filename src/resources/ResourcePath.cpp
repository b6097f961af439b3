#include "resources/ResourcePath.h"

#include "core/BinaryFolder.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace
{
std::string lowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) {
                       return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a')
                                                     : static_cast<char>(c);
                   });
    return text;
}

// The entry of a folder whose name matches without regard to case, or the name as written.
fs::path matchComponent(const fs::path& folder, const std::string& name)
{
    std::error_code error;
    if (fs::exists(folder / name, error))
        return folder / name;
    const std::string wanted = lowered(name);
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    {
        if (lowered(it->path().filename().string()) == wanted)
            return it->path();
    }
    return folder / name;
}

// The folders that may hold the resource tree, from the binary's folder.
std::vector<fs::path> treeHolders(const fs::path& binary)
{
    // VESSANE_INSTALLED_DATA: the data folder relative to the installed binary's folder.
    return {binary.parent_path(), (binary / VESSANE_INSTALLED_DATA).lexically_normal()};
}

// The first folder that holds a resource tree (or anything under its name); the build tree's when
// none does, so that the game says it found nothing there.
fs::path treeHolder(const fs::path& binary)
{
    const std::vector<fs::path> holders = treeHolders(binary);
    for (const fs::path& holder : holders)
    {
        std::error_code error;
        if (fs::symlink_status(matchComponent(holder, "Resources"), error).type() != fs::file_type::not_found)
            return holder;
    }
    return holders.front();
}
} // namespace

std::string ResourcePath::binaryFolder()
{
    return ::binaryFolder();
}

std::vector<std::string> ResourcePath::treeFolders()
{
    std::vector<std::string> folders;
    for (const fs::path& holder : treeHolders(binaryFolder()))
        folders.push_back(matchComponent(holder, "Resources").string());
    return folders;
}

std::string ResourcePath::resolve(const std::string& gamePath)
{
    const fs::path binary = binaryFolder();
    fs::path result = binary;
    bool inBinaryFolder = true;
    for (const fs::path& part : fs::path(gamePath))
    {
        const std::string name = part.string();
        if (name.empty() || name == ".")
            continue;
        if (name == ".." && inBinaryFolder)
            result = treeHolder(binary);
        else if (name == "..")
            result = result.parent_path();
        else
            result = matchComponent(result, name);
        inBinaryFolder = false;
    }
    return result.string();
}
