#pragma once

#include "data/Ids.h"
#include "data/Layout.h"
#include "data/Resources.h"
#include "data/Texts.h"

#include <array>
#include <optional>

// What the game knows of each item, by item number.
namespace item
{
struct Row
{
    // Also the key of its picture in the game's catalogue.
    const char* name;
    // Shown centred on the strip under the bag, in one line or two (a text of the catalogues).
    const char* description;
    const char* picture;
    // Where it lies in its room before it is picked up (its picture's centre); nothing for the
    // items that go straight into the bag.
    std::optional<layout::Point> lies;
    // What the spoken guide calls it, where it lies and in the bag.
    const char* spoken;
};

extern const std::array<Row, count> rows;

// The key of an item's picture in the game's catalogue: its name (empty for a number no item has).
resource::Key pictureKey(int id);
} // namespace item
