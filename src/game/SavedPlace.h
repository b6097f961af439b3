#pragma once

#include "core/SaveFile.h"
#include "data/Ids.h"

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// A state of a room or a character under the name it is kept by.
template <class State> struct Named
{
    State state;
    const char* name;
};

// A state a room or a character keeps: its key, and the names it may be kept under.
struct KeptState
{
    std::string key;
    std::vector<std::string> names;
};

template <class State, std::size_t n>
KeptState keptState(const std::string& key, const std::array<Named<State>, n>& names)
{
    KeptState kept{key, {}};
    for (const Named<State>& named : names)
        kept.names.emplace_back(named.name);
    return kept;
}

// Where the player's game stands, as it is kept from one run to the next: the room to enter, the
// bag in its order, whether the arm was ever torn off, and what the rooms and the characters keep,
// by name. The item in hand, a line or a question showing are not kept: a room continued is
// entered as it was entered, with its states.
struct SavedPlace
{
    int room = room::trap;
    std::vector<int> bag;
    bool armTaken = false;
    // Each state under its key ("trap.hansel" = "boundUp"); a state still at its start is not
    // written.
    std::map<std::string, std::string> states;

    // The most items a kept bag holds; the tester's key adds twelve a press, and a bag kept fuller
    // keeps its first ones.
    static constexpr std::size_t largestBag = 120;

    // The place a death leads to: the first crossing, with the bag a death gives.
    static SavedPlace afterDeath(bool armTaken);
    // Whether a game can be continued in the room: one of the rooms the story goes through.
    static bool continuable(int room);

    // Keeps a state under its key, by its name in the table; the table's first state, where the
    // room starts, is not written.
    template <class State, std::size_t n>
    void keep(const std::string& key, State state, const std::array<Named<State>, n>& names)
    {
        for (const Named<State>& named : names)
            if (named.state == state && named.state != names.front().state)
                states[key] = named.name;
    }
    // The state kept under the key; the table's first when none is kept.
    template <class State, std::size_t n>
    State kept(const std::string& key, const std::array<Named<State>, n>& names) const
    {
        const auto found = states.find(key);
        for (const Named<State>& named : names)
            if (found != states.end() && found->second == named.name)
                return named.state;
        return names.front().state;
    }
    // Whether the bag holds the item.
    bool carries(int item) const;

    SaveFile::Records records() const;
    // The place the records tell, or why they tell none, as it follows the file's name ("holds
    // room 99, ..."): a room the game cannot be continued in, an item that does not exist, a bag
    // larger than any, a record missing or of a wrong kind. The states are taken as they stand.
    static std::variant<SavedPlace, std::string> fromRecords(const SaveFile::Records& records);
};
