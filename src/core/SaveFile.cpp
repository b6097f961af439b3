/*
 * Stores the player's game as text: a heading, a version line, key=value lines and a last line
 * with the checksum of all before it. Reading goes from raw bytes to the seal, then the lines,
 * then the version, and each step hands back a reason as text, where empty means success. A reason
 * leads to refuse(), which moves the file aside. Writing builds the same layout and replaces the
 * file in one step.
 */
#include "core/SaveFile.h"

#include "core/AtomicFile.h"
#include "core/UserFolders.h"

#include <SFML/System/Err.hpp>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <ostream>
#include <set>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
const std::string heading = "# Vessane: the night left off, continued by CONTINUER on the menu.\n";
const std::string checksumKey = "checksum=";

// Records given to write() must have keys that pass here and differ from each other, or the next
// read() refuses the file.
bool isKey(const std::string& key)
{
    if (key.empty())
        return false;
    for (const unsigned char c : key)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.'))
            return false;
    return true;
}

// Bytes from 0x80 up pass, so UTF-8 text is accepted, while a tab is refused. The unsigned type
// matters: as negative chars those bytes would fall below 0x20.
bool printable(const std::string& text)
{
    for (const unsigned char c : text)
        if (c < 0x20 || c == 0x7f)
            return false;
    return true;
}

std::string hex(std::uint32_t value)
{
    // Eight digits and the closing zero. The padding keeps the width fixed, 0x1a giving 0000001a,
    // because parse() compares the checksum as text.
    char text[9];
    std::snprintf(text, sizeof text, "%08x", value);
    return text;
}

// What the file holds, read through a descriptor that cannot block: a pipe in its place opens
// and reads at once, empty, instead of waiting for a writer that never comes.
struct Contents
{
    // Complete only when why is empty; a failed read can leave a part here.
    std::string bytes;
    // Why it is no file to read, or empty.
    std::string why;
    // Lets read() tell a first start, which passes in silence, from a file that has to be refused.
    bool missing = false;
};

Contents readContents(const fs::path& file)
{
    Contents contents;
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
    {
        // A file in place of the game's folder keeps nothing either; writing will say so.
        contents.missing = errno == ENOENT || errno == ENOTDIR;
        contents.why = "cannot be read (" + std::generic_category().message(errno) + ")";
        return contents;
    }
    struct stat status
    {
    };
    // Asks about the open descriptor rather than the path, so what is checked is what is then
    // read, even if the path is replaced meanwhile.
    if (::fstat(descriptor, &status) != 0)
        contents.why = "cannot be read (" + std::generic_category().message(errno) + ")";
    else if (S_ISDIR(status.st_mode))
        contents.why = "is a folder, not a saved game";
    else if (!S_ISREG(status.st_mode))
        contents.why = "is not a regular file";
    else if (static_cast<std::uintmax_t>(status.st_size) > SaveFile::largestFile)
        contents.why = "is too large to be one (" + std::to_string(status.st_size) + " bytes)";
    else
    {
        std::array<char, 4096> block{};
        // The size above may be outdated by now, so the loop also stops once it holds more than
        // the limit, at most one block over it.
        while (contents.bytes.size() <= SaveFile::largestFile)
        {
            const ssize_t got = ::read(descriptor, block.data(), block.size());
            // A signal interrupted the call before it read anything; it is simply tried again.
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                contents.why = "cannot be read (" + std::generic_category().message(errno) + ")";
            if (got <= 0)
                break;
            contents.bytes.append(block.data(), static_cast<std::size_t>(got));
        }
        // It grew while it was read.
        if (contents.why.empty() && contents.bytes.size() > SaveFile::largestFile)
            contents.why = "is too large to be one";
    }
    ::close(descriptor);
    return contents;
}

// The records of the lines before the checksum; why they are none, or empty.
std::string parseLines(const std::string& body, SaveFile::Records& records)
{
    std::set<std::string> keys;
    std::size_t start = 0;
    while (start < body.size())
    {
        // The body is empty or ends with a newline, so one is always found. Without it, npos + 1
        // would wrap to 0 and the loop would start over.
        const std::size_t end = body.find('\n', start);
        const std::string line = body.substr(start, end - start);
        start = end + 1;
        if (line.empty() || line[0] == '#')
            continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos || !printable(line))
            return "is damaged (a line is no key=value)";
        std::string key = line.substr(0, equals);
        // The insertion fails for a key already seen, which is how a duplicate is caught.
        if (!isKey(key) || !keys.insert(key).second)
            return "is damaged (a key is no key, or comes twice)";
        // Only the first equals sign splits the line: a=b=c gives the key a and the value b=c.
        records.emplace_back(std::move(key), line.substr(equals + 1));
    }
    return "";
}

// The records of the whole file, the version taken off; why there are none, or empty.
std::string parse(const std::string& bytes, SaveFile::Records& records)
{
    if (bytes.empty())
        return "is empty";
    // The checksum's line comes last and ends the file: a file cut anywhere has lost it.
    const std::string truncated = "is truncated (it does not end with its checksum)";
    if (bytes.back() != '\n')
        return truncated;
    // Looks for the newline before the final one. In a=1, newline, checksum= with eight digits,
    // newline (22 bytes), the search starts at 20 and finds 3, so the last line starts at 4. With
    // a single byte, size - 2 would wrap round, hence the test.
    const std::size_t lastLine = bytes.size() < 2 ? std::string::npos : bytes.rfind('\n', bytes.size() - 2);
    const std::size_t lastStart = lastLine == std::string::npos ? 0 : lastLine + 1;
    if (bytes.compare(lastStart, checksumKey.size(), checksumKey) != 0)
        return truncated;
    const std::string body = bytes.substr(0, lastStart);
    // What is left between the key and the final newline; in the same example 22 - 1 - 4 - 9 = 8
    // digits. The comparison above ensures that the subtraction cannot go below zero.
    const std::string sealed =
        bytes.substr(lastStart + checksumKey.size(), bytes.size() - 1 - lastStart - checksumKey.size());
    if (sealed != hex(SaveFile::checksum(body)))
        return "is damaged (its checksum does not match what it holds)";
    if (std::string why = parseLines(body, records); !why.empty())
        return why;
    // Comment lines are skipped in parsing, so the heading may stand before the version, but no
    // other record may.
    if (records.empty() || records.front().first != "version")
        return "is damaged (it does not begin with its version)";
    const std::string& stated = records.front().second;
    int version = 0;
    const auto [end, error] = std::from_chars(stated.data(), stated.data() + stated.size(), version);
    // The number must take up the whole text: 1x stops early and is refused, as is a value too
    // large for an int.
    if (error != std::errc() || end != stated.data() + stated.size() || version < 1)
        return "is damaged (its version is no version)";
    if (version > SaveFile::version)
        return "comes from a later version of the game (format " + stated + "; this one reads " +
               std::to_string(SaveFile::version) + ")";
    records.erase(records.begin());
    return "";
}
} // namespace

SaveFile::SaveFile(fs::path file)
    : file(std::move(file))
{
}

fs::path SaveFile::playerFile()
{
    // An empty folder stays empty, since joining it would give a relative save.txt in the working
    // folder.
    const fs::path folder = userFolders::data();
    return folder.empty() ? folder : folder / "save.txt";
}

std::optional<SaveFile::Records> SaveFile::read() const
{
    if (file.empty())
        return std::nullopt;
    const Contents contents = readContents(file);
    if (contents.missing)
        return std::nullopt;
    Records records;
    const std::string why = contents.why.empty() ? parse(contents.bytes, records) : contents.why;
    if (!why.empty())
    {
        // Records may be partly filled at this point; they are dropped with the refusal.
        refuse(why);
        return std::nullopt;
    }
    return records;
}

bool SaveFile::write(const Records& records)
{
    // The body ends with a newline so that the checksum starts a line of its own, as parse()
    // expects. The heading is sealed too, so editing it by hand also breaks the checksum.
    std::string body = heading + "version=" + std::to_string(version) + "\n";
    for (const auto& [key, value] : records)
        body += key + "=" + value + "\n";
    // Without a path, ENOENT stands in for a write error, and the failure is reported like any
    // other.
    const int why =
        file.empty() ? ENOENT : writeAtomically(file, body + checksumKey + hex(checksum(body)) + "\n");
    if (why != 0)
    {
        warn("cannot be kept in", why);
        return false;
    }
    // A success ends the run of failures, so the next one is reported again.
    failing = false;
    return true;
}

void SaveFile::clear()
{
    // A file that is already gone is the result wanted, so ENOENT counts as success.
    if (file.empty() || ::unlink(file.c_str()) == 0 || errno == ENOENT)
    {
        failing = false;
        return;
    }
    warn("cannot be forgotten in", errno);
}

void SaveFile::refuse(const std::string& why) const
{
    std::ostream& line = sf::err();
    line << "The saved game " << file.string() << " " << why;
    // The rename replaces an earlier file of that name, so only the latest refused game is kept.
    if (::rename(file.c_str(), keptAside().c_str()) == 0)
        line << ": it is kept aside as " << keptAside().string() << ", and the night starts afresh";
    else
        line << ", and cannot be kept aside (" << std::generic_category().message(errno)
             << "): the night starts afresh";
    line << std::endl;
}

fs::path SaveFile::keptAside() const
{
    // Appended to the whole name, save.txt becoming save.txt.bad, rather than replacing the
    // extension.
    return fs::path(file.string() + ".bad");
}

// The error is an errno value. write() and clear() share the flag, so a failure of one also
// silences the next failure of the other.
void SaveFile::warn(const std::string& what, int error)
{
    if (!failing)
        sf::err() << "The game's place " << what << " " << file.string() << " ("
                  << std::generic_category().message(error) << "): the game goes on without it" << std::endl;
    failing = true;
}

std::uint32_t SaveFile::checksum(const std::string& bytes)
{
    std::uint32_t crc = 0xffffffffu;
    for (const unsigned char byte : bytes)
    {
        crc ^= byte;
        // Each step shifts out the low bit and applies the polynomial only if that bit was 1: 0 -
        // 1 gives a mask of all ones, 0 - 0 a mask of none. Empty input ends as 0, the complement
        // of the starting value.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}
