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
inline constexpr Rgb frameBrass = rgb(layout::frame::brass);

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

// Grethel as she is drawn everywhere: flaxen plaits tied with blue, a blue pinafore with a white
// bib. Her hair is paler than the brass of her cage and the frame of her icon.
inline constexpr Rgb flaxen = hex(0xf8dc6e);
inline constexpr Rgb pinafore = hex(0x3f6fd0);
inline constexpr Rgb bib = hex(0xf2f2f2);

// Goldilocks' curls, on the cabaret's stage.
inline constexpr Rgb blond = hex(0xf2c84b);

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

// The stranger of the opening film.
inline constexpr Rgb strangerCoat = hex(0x1b1826);

// The parents asleep.
inline constexpr Rgb nightgown = hex(0xc9a7c7);
inline constexpr Rgb pyjamas = hex(0x8a9a6a);

// Lights: bulbs, lamps, lanterns and what they light.
inline constexpr Rgb bulbLight = hex(0xfff0b0);
inline constexpr Rgb lampGold = hex(0xffd98a);
inline constexpr Rgb lampGlow = hex(0xffb347);
inline constexpr Rgb lampYellow = hex(0xffe0a0);
inline constexpr Rgb lampOrange = hex(0xffc060);
inline constexpr Rgb lanternLight = hex(0xffe2a0);
inline constexpr Rgb lensLight = hex(0xfff6c8);
inline constexpr Rgb paleYellow = hex(0xfff0a0);
inline constexpr Rgb starYellow = hex(0xffe07a);

// Metals, papers and paints.
inline constexpr Rgb gold = hex(0xe0b040);
inline constexpr Rgb paleGold = hex(0xf6dd9c);
inline constexpr Rgb oldGold = hex(0x8a6a2a);
inline constexpr Rgb steel = hex(0xc9c9d2);
inline constexpr Rgb flashlightMetal = hex(0xdfe4ea);
inline constexpr Rgb flashlightShade = hex(0x707884);
inline constexpr Rgb switchBlack = hex(0x2b2b2b);
inline constexpr Rgb receiptPaper = hex(0xfbf7ea);
inline constexpr Rgb printGrey = hex(0x555555);
inline constexpr Rgb labelInk = hex(0x3a3f8a);
inline constexpr Rgb pillBlue = hex(0x8fb4ff);
inline constexpr Rgb ivory = hex(0xf2e6d0);
inline constexpr Rgb signPaint = hex(0xf0e6d0);

// Woods, leathers and cloths.
inline constexpr Rgb walnut = hex(0x6b4226);
inline constexpr Rgb chestnut = hex(0x5a3a22);
inline constexpr Rgb darkOak = hex(0x4a2c18);
inline constexpr Rgb barWood = hex(0x6a3c22);
inline constexpr Rgb saddleBrown = hex(0x8a5a33);
inline constexpr Rgb darkLeather = hex(0x2a1a14);
inline constexpr Rgb bootLeather = hex(0x3a2418);
inline constexpr Rgb tarBrown = hex(0x2a1a12);
inline constexpr Rgb sackcloth = hex(0x6a5a3a);

// Faces.
inline constexpr Rgb blush = hex(0xe06070);
inline constexpr Rgb cheekPink = hex(0xf29a9a);
inline constexpr Rgb freckle = hex(0xb0683e);
inline constexpr Rgb neckShade = hex(0x8a5a3c);
inline constexpr Rgb oxblood = hex(0x5a1a1a);

// The cabaret and its motorbike.
inline constexpr Rgb cabaretRed = hex(0x8c1c2c);
inline constexpr Rgb cabaretPink = hex(0xc2335a);
inline constexpr Rgb motorbikeRed = hex(0xa5212c);

// The night streets: their walls, stones and shadows.
inline constexpr Rgb houseWall = hex(0x3a3f62);
inline constexpr Rgb houseWallDark = hex(0x343a5c);
inline constexpr Rgb pavingStone = hex(0x5a5a72);
inline constexpr Rgb cobbleStone = hex(0x4a4a62);
inline constexpr Rgb slateGrey = hex(0x4a4a5a);
inline constexpr Rgb duskBlue = hex(0x2a3050);
inline constexpr Rgb darkWindow = hex(0x141a30);
inline constexpr Rgb nightGround = hex(0x141a2e);
inline constexpr Rgb soot = hex(0x1a1820);
inline constexpr Rgb streetShade = hex(0x07060c);
inline constexpr Rgb nightShade = hex(0x05060c);
inline constexpr Rgb shadowInk = hex(0x05040a);
inline constexpr Rgb nearBlack = hex(0x0a0910);
} // namespace palette
