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
