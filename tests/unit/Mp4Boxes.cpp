/*
 * Holds a whole MP4 file in one string and edits its boxes by byte offset. Each search walks the
 * boxes again from the sizes written in the bytes, so an offset taken before a replacement may be
 * wrong after it. Edits stay in memory until save() writes the string over the file it was read
 * from.
 */
#include "Mp4Boxes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

namespace
{
// Boxes whose contents are boxes, with where their first one starts; a sample description's
// entries (avc1, mp4a, lpcm) come after its version and count.
std::size_t childrenOffset(const std::string& type)
{
    static const std::set<std::string> containers = {"moov", "trak", "mdia", "minf", "stbl", "edts"};
    if (type == "stsd")
        return 16;
    // Zero tells walk() not to descend, so avc1 and the other sample entries are listed without
    // their contents.
    return containers.count(type) ? 8 : 0;
}

std::uint32_t readWord(const std::string& bytes, std::size_t at)
{
    // Big-endian: 00 00 01 10 reads as 272. The unsigned cast keeps a byte of 0x80 or more from
    // being sign-extended over the bytes already read.
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

void writeWord(std::string& bytes, std::size_t at, std::uint32_t value)
{
    for (std::size_t i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
}
} // namespace

Mp4Boxes::Mp4Boxes(std::string file)
    : path(std::move(file))
{
    std::ifstream in(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // Resizing the index would move the samples' bytes if it came before them.
    EXPECT_LT(bytes.find("mdat"), bytes.find("moov")) << path;
}

void Mp4Boxes::save() const
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::vector<Mp4Boxes::Box> Mp4Boxes::boxes() const
{
    std::vector<Box> found;
    int tracks = 0;
    walk(0, bytes.size(), tracks, -1, found);
    return found;
}

void Mp4Boxes::walk(std::size_t from, std::size_t end, int& tracks, int inTrack,
                    std::vector<Box>& found) const
{
    for (std::size_t at = from; at + 8 <= end;)
    {
        const std::size_t size = word(at);
        // A stated size below 8 cannot cover its own header, and 0 would keep the loop in place
        // for ever; such a box, or one overrunning its parent, ends this level.
        if (size < 8 || at + size > end)
            return;
        const std::string type = bytes.substr(at + 4, 4);
        // The counter is shared by the whole recursion, while the track number is handed down to
        // the boxes inside that trak.
        const int track = type == "trak" ? tracks++ : inTrack;
        found.push_back({type, at, size, track});
        if (const std::size_t children = childrenOffset(type))
            walk(at + children, at + size, tracks, track, found);
        at += size;
    }
}

std::size_t Mp4Boxes::find(int track, const std::string& type) const
{
    for (const Box& box : boxes())
        if (box.track == track && box.type == type)
            return box.at;
    return none;
}

std::uint32_t Mp4Boxes::word(std::size_t at) const
{
    return readWord(bytes, at);
}

void Mp4Boxes::setWord(std::size_t at, std::uint32_t value)
{
    writeWord(bytes, at, value);
}

void Mp4Boxes::replace(std::size_t at, const std::string& replacement)
{
    const std::size_t size = word(at);
    // Signed, since a replacement may be shorter: 16 bytes in place of a 24-byte stts give -8,
    // taken off stbl, minf, mdia, trak and moov. The sizes are changed first, while the offsets
    // still hold.
    const auto change = static_cast<std::int64_t>(replacement.size()) - static_cast<std::int64_t>(size);
    for (const Box& box : boxes())
        if (box.at < at && at < box.at + box.size)
            setWord(box.at, static_cast<std::uint32_t>(static_cast<std::int64_t>(box.size) + change));
    bytes.replace(at, size, replacement);
}

std::size_t Mp4Boxes::appendFree(std::uint32_t size)
{
    bytes += box("free", {});
    // The header just added is the last 8 bytes. In a file of 100 bytes, a size of 20 states 28 at
    // offset 100 and returns 108.
    setWord(bytes.size() - 8, size + 8);
    bytes.append(size, '\0');
    return bytes.size() - size;
}

void Mp4Boxes::dropEditLists()
{
    // Only the four letters of the type change, so no offset moves, and walk() no longer enters
    // the box.
    for (const Box& box : boxes())
        if (box.type == "edts")
            bytes.replace(box.at + 4, 4, "free");
}

std::string Mp4Boxes::box(const std::string& type, const std::vector<std::uint32_t>& words)
{
    // Two words make 16 bytes, the words at 8 and 12. The type must have four characters, or the
    // words would shift and the stated size be wrong.
    std::string made(8 + 4 * words.size(), '\0');
    writeWord(made, 0, static_cast<std::uint32_t>(made.size()));
    made.replace(4, 4, type);
    for (std::size_t i = 0; i < words.size(); ++i)
        writeWord(made, 8 + 4 * i, words[i]);
    return made;
}
