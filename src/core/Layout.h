#pragma once

// Numbers that the game's code and the resource generator's pictures must agree on: zones,
// positions and frame sizes. Each room's and screen's numbers live in their own namespace.
namespace layout
{
constexpr int viewWidth = 1920;
constexpr int viewHeight = 1080;

namespace menu
{
constexpr int markFrameWidth = 286;
constexpr int markFrameHeight = 293;
} // namespace menu

namespace frame
{
constexpr int inventoryButtonWidth = 71;
constexpr int inventoryButtonHeight = 58;
// The dialogue frame at the bottom of the view, shared by the answer box.
constexpr int dialogWidth = 1700;
constexpr int dialogHeight = 250;
// Every speaker icon has this size; its top stands 66 px above the dialogue frame.
constexpr int iconSize = 200;
constexpr int iconOverhang = 66;
} // namespace frame

namespace house
{
} // namespace house

namespace streets
{
} // namespace streets

namespace cabaret
{
} // namespace cabaret
} // namespace layout
