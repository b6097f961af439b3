#pragma once

#include "kit/Colour.h"

// Every named colour of the game's pictures, each written once.
namespace palette
{
// The bold outline of everything drawn, and plain black and white.
inline constexpr Rgb ink = hex(0x0d0b12);
inline constexpr Rgb black = hex(0x000000);
inline constexpr Rgb white = hex(0xffffff);

// The game's frame: the plates, the dialogue box, the bag.
inline constexpr Rgb cream = hex(0xf3e6c4);
inline constexpr Rgb frameBrass = hex(0xc9a45c);

// The lights of the night town.
inline constexpr Rgb sodium = hex(0xffc861);
inline constexpr Rgb candle = hex(0xff9a3c);
inline constexpr Rgb moonWhite = hex(0xf4efd8);
inline constexpr Rgb moonHalo = hex(0x8fa3e0);
inline constexpr Rgb barLamp = hex(0xffa544);
inline constexpr Rgb neonRed = hex(0xff2b4e);

// The films.
inline constexpr Rgb slate = hex(0x2a3048);
inline constexpr Rgb mist = hex(0x9fb0d8);

// The rooms.
inline constexpr Rgb brass = hex(0xd9a648);
inline constexpr Rgb oak = hex(0x7a4e2d);
inline constexpr Rgb tableWood = hex(0x5a3a26);
inline constexpr Rgb velvet = hex(0x4f6a4a);
inline constexpr Rgb chairWood = hex(0x6a4226);
inline constexpr Rgb chairOak = hex(0x8a5a34);
inline constexpr Rgb motorbikeLeather = hex(0x7a3b1e);
inline constexpr Rgb hemp = hex(0xc8a062);
inline constexpr Rgb hempDark = hex(0x6e4d24);

// Skin: the children in the house and the cabaret, and their parents.
inline constexpr Rgb skin = hex(0xf3c9a2);
inline constexpr Rgb parentSkin = hex(0xe8b890);
// A shade lighter on the children's icons and items.
inline constexpr Rgb portraitSkin = hex(0xf2c9a0);

// The street folk, lit by the moon.
inline constexpr Rgb streetSkin = hex(0xf0c8a8);
inline constexpr Rgb streetSkinShade = hex(0xb8866e);

// Hansel.
inline constexpr Rgb hanselHair = hex(0x6b4423);
inline constexpr Rgb hanselShirt = hex(0x3f6aa8);
inline constexpr Rgb shirtStripe = hex(0xe8e2d0);
inline constexpr Rgb hanselTrousers = hex(0x4a3b2f);

// Grethel as she is drawn everywhere: blond braids tied with blue, a blue pinafore with a white bib.
inline constexpr Rgb blond = hex(0xf2c84b);
inline constexpr Rgb pinafore = hex(0x3f6fd0);
inline constexpr Rgb bib = hex(0xf2f2f2);

// The coachwoman: a princess gone to seed.
inline constexpr Rgb coachGown = hex(0x9fb4d8);
inline constexpr Rgb coachCoat = hex(0x1f4a4a);
inline constexpr Rgb coachHair = hex(0xf0c860);
inline constexpr Rgb slayerCloak = hex(0x3a2c28);
// The wolves under the grandmothers' shawls.
inline constexpr Rgb wolfFur = hex(0x6a6470);
inline constexpr Rgb catFur = hex(0xe08a3a);
inline constexpr Rgb ratFur = hex(0x6a5a5a);

// The dancer of the cabaret.
inline constexpr Rgb dancerGown = hex(0xd8264e);
inline constexpr Rgb feather = hex(0xffd6e6);

// The opening film draws the children its own way.
inline constexpr Rgb filmSkin = hex(0xf1c8a0);
inline constexpr Rgb filmGrethelHair = hex(0xe8c25a);
inline constexpr Rgb filmRope = hex(0xd9c08a);
inline constexpr Rgb filmChairWood = hex(0x6b4226);
inline constexpr Rgb strangerCoat = hex(0x1b1826);

// The parents asleep.
inline constexpr Rgb nightgown = hex(0xc9a7c7);
inline constexpr Rgb pyjamas = hex(0x8a9a6a);

// The zones of the hit masks.
inline constexpr Rgb maskRed = hex(0xff0000);
inline constexpr Rgb maskGreen = hex(0x00ff00);
inline constexpr Rgb maskBlue = hex(0x0000ff);
inline constexpr Rgb maskYellow = hex(0xffff00);
inline constexpr Rgb maskMagenta = hex(0xff00ff);
inline constexpr Rgb maskCyan = hex(0x00ffff);
inline constexpr Rgb maskWhite = hex(0xffffff);
} // namespace palette
