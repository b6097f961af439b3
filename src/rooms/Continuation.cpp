#include "rooms/Continuation.h"

#include "rooms/Expo_trap.h"

#include <algorithm>
#include <vector>

namespace
{
// A state the rooms keep: under its key, in its room, one of its names.
struct KeptState
{
    std::string key;
    int room;
    std::vector<std::string> names;
};

template <class State, std::size_t n>
KeptState keptIn(int room, const std::string& key, const std::array<Named<State>, n>& names)
{
    KeptState kept{key, room, {}};
    for (const Named<State>& named : names)
        kept.names.emplace_back(named.name);
    return kept;
}

const std::vector<KeptState>& keptStates()
{
    static const std::vector<KeptState> states = {
        keptIn(room::trap, "trap", Expo_trap::keptStates),
    };
    return states;
}
} // namespace

std::string continuation::unreachable(const SavedPlace& place)
{
    for (const auto& [key, name] : place.states)
    {
        const std::vector<KeptState>& states = keptStates();
        const auto kept = std::find_if(states.begin(), states.end(),
                                       [&](const KeptState& state) { return state.key == key; });
        const std::string what = key + "=" + name;
        if (kept == states.end())
            return "holds " + what + ", which nothing in the game keeps";
        if (kept->room != place.room)
            return "holds " + what + " in room " + std::to_string(place.room) + ", where it is not kept";
        if (std::find(kept->names.begin(), kept->names.end(), name) == kept->names.end())
            return "holds " + what + ", a state no route reaches";
    }
    return "";
}

std::optional<SavedPlace> continuation::read(const SaveFile& file)
{
    const std::optional<SaveFile::Records> records = file.read();
    if (!records)
        return std::nullopt;
    std::variant<SavedPlace, std::string> told = SavedPlace::fromRecords(*records);
    if (const std::string* why = std::get_if<std::string>(&told))
    {
        file.refuse(*why);
        return std::nullopt;
    }
    SavedPlace& place = std::get<SavedPlace>(told);
    if (const std::string why = unreachable(place); !why.empty())
    {
        file.refuse(why);
        return std::nullopt;
    }
    return place;
}
