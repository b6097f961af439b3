/*
 * Reads a saved place and decides whether the game may be continued from it. read turns the file's
 * records into a SavedPlace and passes it to unreachable, which first checks each saved state
 * against the table of what the rooms keep, then checks the rules that tie a state to the bag or
 * to other states. The first objection found becomes the reason the file is refused with. A state
 * missing from its room's statesKept makes a save that holds it unreadable.
 */
#include "rooms/Continuation.h"

#include "characters/CharacterManager.h"
#include "characters/Talker.h"
#include "rooms/Expo_livingRoom.h"
#include "rooms/Expo_trap.h"
#include "rooms/Intersection_3.h"
#include "rooms/Maison_close.h"
#include "rooms/Petit_chaperon_rouge.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace
{
// The states kept in a room: its own and its characters'.
struct RoomStates
{
    int room;
    std::vector<KeptState> states;
};

// Built on the first call and unchanged afterwards, so the pointers that unreachable takes into it
// stay valid.
const std::vector<RoomStates>& keptInRooms()
{
    static const std::vector<RoomStates> rooms = []
    {
        std::vector<RoomStates> kept = {
            {room::trap, Expo_trap::statesKept()},
            {room::livingRoom, Expo_livingRoom::statesKept()},
            {room::grandmothersStreet, Petit_chaperon_rouge::statesKept()},
            {room::thirdCrossing, Intersection_3::statesKept()},
            {room::cabaret, Maison_close::statesKept()},
        };
        // Each talker gets an entry of its own, so a room can stand in the table several times;
        // the search therefore goes by key, not by room.
        for (const CharacterManager::KeptTalker& talker : CharacterManager::keptTalkers)
            kept.push_back({talker.room, {keptState(talker.key, Talker::keptStandings)}});
        return kept;
    }();
    return rooms;
}

// A state that only a route through something else reaches: what the route must have left.
struct Requirement
{
    const char* key;
    const char* name;
    std::function<bool(const SavedPlace&)> met;
    // Ends the refusal's sentence after "without".
    const char* needs;
};

// A key that was not saved counts as not held, so its rules are passed over.
bool holds(const SavedPlace& place, const std::string& key, const std::string& name)
{
    const auto found = place.states.find(key);
    return found != place.states.end() && found->second == name;
}

bool bearsOut(const SavedPlace& place)
{
    return holds(place, CabaretBar::whiskyKey, "out") && holds(place, CabaretBar::chairKey, "out") &&
           holds(place, CabaretBar::soupKey, "out");
}

const std::vector<Requirement>& requirements()
{
    // The rules run one way: a torn poster demands the flute, but the flute with an untorn poster
    // is not refused here.
    static const std::vector<Requirement> rules = {
        {Expo_trap::stateKey, "armTornOff", [](const SavedPlace& p) { return p.armTaken; },
         "the arm torn off"},
        {Expo_trap::stateKey, "boundUp", [](const SavedPlace& p) { return p.armTaken; }, "the arm torn off"},
        {Intersection_3::posterKey, "torn", [](const SavedPlace& p) { return p.carries(item::flute); },
         "the flute in the bag"},
        {CabaretBar::glueKey, "taken", [](const SavedPlace& p) { return p.carries(item::glue); },
         "the glue in the bag"},
        {CabaretBar::rescueKey, "freed",
         [](const SavedPlace& p) {
             // Grethel in the bag is not enough: if the soup's state is anything but "out",
             // "freed" is refused.
             return bearsOut(p) &&
                    (p.carries(item::grethel) || holds(p, CabaretStreet::pillionKey, "grethel"));
         },
         "the bears out, and Grethel in the bag or on the motorbike"},
    };
    return rules;
}
} // namespace

std::string continuation::unreachable(const SavedPlace& place)
{
    for (const auto& [key, name] : place.states)
    {
        const std::string what = key + "=" + name;
        const RoomStates* keptIn = nullptr;
        const KeptState* kept = nullptr;
        // The loops run on after a match, so keys must be unique across rooms and characters; with
        // a duplicate the last entry would count.
        for (const RoomStates& room : keptInRooms())
            for (const KeptState& state : room.states)
                if (state.key == key)
                {
                    keptIn = &room;
                    kept = &state;
                }
        if (!kept)
            return "holds " + what + ", which nothing in the game keeps";
        // For example, "living_room.light=lit" in a place whose room is the cabaret is refused
        // here, although the living room does keep that state.
        if (keptIn->room != place.room)
            return "holds " + what + " in room " + std::to_string(place.room) + ", where it is not kept";
        // "living_room.chest=closeUp" fails here: the living room keeps only "locked" and
        // "opened".
        if (std::find(kept->names.begin(), kept->names.end(), name) == kept->names.end())
            return "holds " + what + ", a state no route reaches";
    }
    for (const Requirement& rule : requirements())
        if (holds(place, rule.key, rule.name) && !rule.met(place))
            return "holds " + std::string(rule.key) + "=" + rule.name + " without " + rule.needs +
                   ", a state no route reaches";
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
    // The string alternative has already returned, so the variant can only hold the place.
    SavedPlace& place = std::get<SavedPlace>(told);
    if (const std::string why = unreachable(place); !why.empty())
    {
        file.refuse(why);
        return std::nullopt;
    }
    return place;
}
