#pragma once

#include <cstdint>
#include <string>
#include <vector>

// An MP4 file as ffmpeg writes it, its index after the pictures, opened to forge what the index
// states. A box is found by the track it describes (in file order, -1 for none) and its type; it
// may be rewritten in place, or replaced by other boxes or by nothing, the boxes around it growing
// or shrinking to match. The samples' own bytes never move.
class Mp4Boxes
{
public:
    static constexpr std::size_t none = std::string::npos;

    explicit Mp4Boxes(std::string path);
    void save() const;

    // The offset of the first box of this type, or none.
    std::size_t find(int track, const std::string& type) const;
    std::uint32_t word(std::size_t at) const;
    void setWord(std::size_t at, std::uint32_t value);
    void replace(std::size_t at, const std::string& boxes);
    // Adds a box of size zero bytes at the end of the file; returns where its bytes begin.
    std::size_t appendFree(std::uint32_t size);
    // Every edit list becomes free space, so that the samples play at their own timestamps.
    void dropEditLists();

    // A box of this type holding these 32-bit words.
    static std::string box(const std::string& type, const std::vector<std::uint32_t>& words);

private:
    struct Box
    {
        std::string type;
        std::size_t at;
        std::size_t size;
        int track;
    };
    std::vector<Box> boxes() const;
    void walk(std::size_t from, std::size_t end, int& track, int inTrack, std::vector<Box>& found) const;

    std::string path;
    std::string bytes;
};
