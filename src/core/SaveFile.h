#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The game the player left, kept on the disk: a few key=value lines under the format's version,
// sealed by a checksum and written in one step. What cannot be such a file is refused with one
// line and kept aside.
class SaveFile
{
public:
    using Records = std::vector<std::pair<std::string, std::string>>;

    // The format this game writes, and the latest it reads.
    static constexpr int version = 1;
    // A saved game is a few lines; anything larger is not one, and is not read.
    static constexpr std::uintmax_t largestFile = 64 * 1024;

    explicit SaveFile(std::filesystem::path file);

    // Where the player's game is kept: $XDG_DATA_HOME/vessane/save.txt, in ~/.local/share when
    // XDG_DATA_HOME is unset or not an absolute path; empty without any home.
    static std::filesystem::path playerFile();

    // The records kept, in their order, without the version and the checksum. None when nothing
    // is kept; none either when what is there is no saved game of a version this game reads: it
    // is then refused (refuse()).
    std::optional<Records> read() const;
    // Keeps the records in place of what was kept. False when the disk or the folder does not take
    // them, with one line on the error console the first time in a row; the old file stays whole.
    bool write(const Records& records);
    // Nothing is kept any more, as after a new game or the good ending.
    void clear();
    // Says in one line on the error console why what is kept cannot be continued, naming the file,
    // and moves it aside under its name with ".bad", where the next start does not meet it again.
    void refuse(const std::string& why) const;

    const std::filesystem::path& path() const { return file; }
    std::filesystem::path keptAside() const;

    // The checksum the file is sealed with: the CRC-32 that zlib's crc32() gives (the one of PNG
    // and gzip), of every byte before the line that holds it.
    static std::uint32_t checksum(const std::string& bytes);

private:
    // Says once in a row that the game goes on without keeping its place.
    void warn(const std::string& what, int error);

    std::filesystem::path file;
    bool failing = false;
};
