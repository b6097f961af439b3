#include "core/AtomicFile.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
// Writes the whole text to an open file; false when the disk takes less.
bool writeAll(int descriptor, const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size())
    {
        const ssize_t written = ::write(descriptor, text.data() + done, text.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
        {
            // A disk that takes nothing more says so by a short count, not always by an error.
            if (written == 0)
                errno = ENOSPC;
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

// Puts the folder's entries on the disk: the renamed file's new name among them.
void syncFolder(const fs::path& folder)
{
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}
} // namespace

int writeAtomically(const fs::path& file, const std::string& contents)
{
    // Without a folder the file would land wherever the game was started from.
    if (!file.has_parent_path() || !file.is_absolute())
        return ENOENT;
    const fs::path folder = file.parent_path();
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    std::string temporary = (folder / ("." + file.filename().string() + ".XXXXXX")).string();
    const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0)
        return errno;
    bool written = writeAll(descriptor, contents) && ::fsync(descriptor) == 0;
    int why = errno;
    if (::close(descriptor) != 0 && written)
    {
        written = false;
        why = errno;
    }
    if (written && ::rename(temporary.c_str(), file.c_str()) != 0)
    {
        written = false;
        why = errno;
    }
    if (!written)
    {
        ::unlink(temporary.c_str());
        return why;
    }
    syncFolder(folder);
    return 0;
}
