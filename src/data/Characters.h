#pragma once

#include "data/Ids.h"
#include "data/Layout.h"

#include <array>
#include <optional>
#include <span>

// What the game knows of each speaker, by speaker number: who speaks through an icon, who has a
// sheet of frames, and who stands in a street.
namespace speaker
{
struct Row
{
    const char* name;
    // The sheet of frames; null for those who have none.
    const char* sheet;
    // The portrait shown beside the speaker's lines.
    const char* icon;
    // Where the character's frame stands in its street.
    std::optional<layout::streets::Spot> spot;
    // The rows of the sheet; the first one's first frame is the picture the character shows first.
    std::span<const layout::SheetRow> sheetRows;
    // What the spoken guide calls the character.
    const char* spoken;
};

extern const std::array<Row, count> rows;
} // namespace speaker
