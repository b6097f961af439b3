#pragma once

#include "core/SaveFile.h"
#include "game/SavedPlace.h"

#include <optional>
#include <string>

// Whether a saved place is one the game can be continued from: each state it keeps belongs to
// the room it is continued in and is one a route reaches there, and so a game continued can
// always still be won, or left through a death.
namespace continuation
{
// Why no route reaches the place, as it follows the file's name; empty when one does.
std::string unreachable(const SavedPlace& place);
// The place kept in the file, when there is one to continue. A file that holds none (damaged, of
// a later version, out of range, unreachable) is refused: one line, and it is kept aside.
std::optional<SavedPlace> read(const SaveFile& file);
} // namespace continuation
