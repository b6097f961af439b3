#include "resources/ResourcePath.h"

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
} // namespace

std::string ResourcePath::binaryFolder()
{
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    if (error)
        return fs::current_path(error).string();
    return exe.parent_path().string();
}

std::string ResourcePath::resolve(const std::string& gamePath)
{
    fs::path result = binaryFolder();
    for (const fs::path& part : fs::path(gamePath))
    {
        const std::string name = part.string();
        if (name.empty() || name == ".")
            continue;
        if (name == "..")
            result = result.parent_path();
        else
            result = matchComponent(result, name);
    }
    return result.string();
}
