/*
 * Turns a game's standing into key and value records for the save file and reads such records
 * back, refusing any that describe no playable place. records and fromRecords are two halves of
 * one format: number undoes what numbers writes, and the bag limit applied when writing is checked
 * again when reading. Reading stops at the first bad record and returns the reason as text instead
 * of a place.
 */
#include "game/SavedPlace.h"

#include "items/Inventory.h"

#include <algorithm>
#include <charconv>

namespace
{
// The rooms the story goes through, in its order.
constexpr int storyRooms[] = {room::trap,          room::livingRoom,
                              room::firstCrossing, room::grandmothersStreet,
                              room::thirdCrossing, room::cabaret};

// The whole text must be one integer: "12x", " 12" and an empty text give none, and so does a
// value too large for int. "-4" is read as -4, so callers check the range themselves.
std::optional<int> number(const std::string& text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

std::string numbers(const std::vector<int>& values)
{
    std::string text;
    for (const int value : values)
        text += (text.empty() ? "" : " ") + std::to_string(value);
    return text;
}
} // namespace

SavedPlace SavedPlace::afterDeath(bool armTaken)
{
    SavedPlace place;
    place.room = room::firstCrossing;
    place.bag = Inventory::deathBag(armTaken);
    place.armTaken = armTaken;
    return place;
}

bool SavedPlace::continuable(int number)
{
    return std::find(std::begin(storyRooms), std::end(storyRooms), number) != std::end(storyRooms);
}

bool SavedPlace::carries(int item) const
{
    return std::find(bag.begin(), bag.end(), item) != bag.end();
}

SaveFile::Records SavedPlace::records() const
{
    // Cutting here keeps the file readable, since fromRecords refuses a longer bag: of 130 items
    // the first 120 are written.
    const std::size_t kept = std::min(bag.size(), largestBag);
    SaveFile::Records records = {
        {"room", std::to_string(room)},
        {"bag", numbers({bag.begin(), bag.begin() + static_cast<std::ptrdiff_t>(kept)})},
        {"arm_taken", armTaken ? "true" : "false"},
    };
    for (const auto& [key, state] : states)
        records.emplace_back(key, state);
    return records;
}

std::variant<SavedPlace, std::string> SavedPlace::fromRecords(const SaveFile::Records& records)
{
    SavedPlace place;
    bool roomRead = false;
    bool bagRead = false;
    bool armRead = false;
    for (const auto& [key, value] : records)
    {
        if (key == "room")
        {
            const std::optional<int> read = number(value);
            if (!read || !continuable(*read))
                return "holds room " + value + ", where no game can be continued";
            place.room = *read;
            roomRead = true;
        }
        else if (key == "bag")
        {
            std::size_t start = 0;
            // "3 7" gives "3" from 0 to 1, then "7" from 2 to the end, where find returns npos and
            // min brings it back to the size. An empty value skips the loop and is a valid empty
            // bag; two spaces in a row give an empty text, which is refused.
            while (start < value.size())
            {
                const std::size_t end = std::min(value.find(' ', start), value.size());
                const std::string text = value.substr(start, end - start);
                const std::optional<int> item = number(text);
                if (!item || *item < 0 || *item >= item::count)
                    return "holds item " + text + " in the bag, which is no item";
                place.bag.push_back(*item);
                start = end + 1;
            }
            if (place.bag.size() > largestBag)
                return "holds a bag of " + std::to_string(place.bag.size()) + " items, more than any";
            bagRead = true;
        }
        else if (key == "arm_taken")
        {
            if (value != "true" && value != "false")
                return "holds arm_taken=" + value + ", which is neither true nor false";
            place.armTaken = value == "true";
            armRead = true;
        }
        else
            place.states[key] = value;
    }
    // The flags are needed because a fresh SavedPlace already holds plausible defaults, so a
    // missing record would otherwise pass unnoticed.
    if (!roomRead || !bagRead || !armRead)
        return std::string("lacks its room, its bag or arm_taken");
    return place;
}
