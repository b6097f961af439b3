/*
 * Finds the folders for settings and saved games from the environment, with the password database
 * as a last resort. An empty path means that no folder was found, and it is passed up unchanged to
 * the callers.
 */
#include "core/UserFolders.h"

#include <cstdlib>
#include <vector>

#include <pwd.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
bool absolute(const char* path)
{
    return path && fs::path(path).is_absolute();
}

fs::path homeFromPasswordDatabase()
{
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when it knows no limit, hence the size to fall back on.
    std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !absolute(found->pw_dir))
        return {};
    // The text lies in the local buffer; the returned path takes its own copy.
    return found->pw_dir;
}
} // namespace

fs::path userFolders::home()
{
    if (const char* home = std::getenv("HOME"); absolute(home))
        return home;
    return homeFromPasswordDatabase();
}

fs::path userFolders::base(const char* variable, const fs::path& belowHome)
{
    // A relative value is ignored, as if the variable were unset.
    if (const char* named = std::getenv(variable); absolute(named))
        return named;
    const fs::path found = home();
    // Without any home the game keeps nothing: a relative path would land in the working folder.
    return found.empty() ? fs::path() : found / belowHome;
}

fs::path userFolders::config()
{
    const fs::path folder = base("XDG_CONFIG_HOME", ".config");
    return folder.empty() ? folder : folder / "vessane";
}

fs::path userFolders::data()
{
    const fs::path folder = base("XDG_DATA_HOME", ".local/share");
    return folder.empty() ? folder : folder / "vessane";
}
