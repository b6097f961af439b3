/*
 * Follows the /proc/self/exe link; the error codes keep failures from throwing, and a failed
 * fallback gives an empty string.
 */
#include "core/BinaryFolder.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::string binaryFolder()
{
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    if (error)
        return fs::current_path(error).string();
    return exe.parent_path().string();
}
