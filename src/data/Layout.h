#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

// Numbers that the game's code and the resource generator's pictures must agree on: zones,
// positions, frame sizes, the colours of the hit masks and which frame of a sheet shows what.
// Each room's and screen's numbers live in their own namespace.
namespace layout
{
// A place in the view, in view pixels.
struct Point
{
    float x;
    float y;
};

// One row of a sprite sheet: its top edge, the size of one frame and how many frames it holds.
// Frame n of a row is the rectangle (n * frameWidth, top, frameWidth, frameHeight).
struct SheetRow
{
    int top;
    int frameWidth;
    int frameHeight;
    int frames;
};

struct SheetSize
{
    int width;
    int height;
};

// A sheet made of these rows is as wide as the widest and as tall as the lowest reaches.
constexpr SheetSize sheetSize(std::span<const SheetRow> rows)
{
    SheetSize size{0, 0};
    for (const SheetRow& row : rows)
        size = {std::max(size.width, row.frames * row.frameWidth),
                std::max(size.height, row.top + row.frameHeight)};
    return size;
}

// A flat colour that the game draws in and the pictures are painted in alike.
struct Colour
{
    std::uint8_t r;
    std::uint8_t g;
    std::uint8_t b;
};
// The flat colour of a zone of a hit mask.
using MaskColour = Colour;

constexpr int viewWidth = 1920;
constexpr int viewHeight = 1080;
constexpr Point viewCentre{viewWidth / 2.f, viewHeight / 2.f};

namespace menu
{
constexpr int markFrameWidth = 286;
constexpr int markFrameHeight = 293;
// The mark's frames: lit while the pointer is over the button, flared up once it is pressed.
constexpr SheetRow markStrip{0, markFrameWidth, markFrameHeight, 2};
constexpr int markHoverFrame = 0;
constexpr int markPressedFrame = 1;
// The picture buttons; the mark stands this far from the button's corner, so a button this tall
// has it centred beside it.
constexpr int buttonWidth = 400;
constexpr int buttonHeight = 95;
constexpr Point markOffset{422, -100};
// The main menu's buttons, top-left corners: play, options, leave.
constexpr Point buttonPlaces[3] = {{200, 123.5f}, {200, 440}, {200, 756.5f}};
// With a game to continue, CONTINUER comes first and the four share the same height: continue,
// play, options, leave.
constexpr Point buttonPlacesWithContinue[4] = {{200, 123.5f}, {200, 334.5f}, {200, 545.5f}, {200, 756.5f}};
// The back button is drawn at half this size, its mark too.
constexpr int backButtonWidth = 400;
constexpr int backButtonHeight = 180;
constexpr float backButtonScale = 0.5f;
constexpr Point backButtonPlace{1552, 60};
// The volume sliders: the volume maps onto the track's width; the knob hangs from its middle.
constexpr int soundBarWidth = 1300;
constexpr int soundBarHeight = 40;
constexpr int soundCursorWidth = 50;
constexpr int soundCursorHeight = 90;
constexpr int sliderTitleWidth = 600;
constexpr int sliderTitleHeight = 150;
// The options screen: each slider's title above its track.
constexpr Point musicTitle{200, 100};
constexpr Point musicBar{300, 350};
constexpr Point soundTitle{200, 600};
constexpr Point soundBar{300, 850};
// Below the sound slider, whose knob hangs down to y 960, the player's choices stand on one plate,
// in two lines of two columns: each setting's label at its place and its choices from an x on,
// and beside the Tab key's setting the line that says what Tab does.
struct ChoiceLine
{
    Point label;
    float choicesX;
};
constexpr Point choicesPlate{150, 966};
constexpr float choicesPlateWidth = 1620;
constexpr float choicesPlateHeight = 106;
constexpr ChoiceLine readAloudLine{{200, 976}, 500};
constexpr ChoiceLine textSpeedLine{{1100, 976}, 1340};
constexpr ChoiceLine hotspotsLine{{200, 1024}, 500};
constexpr Point tabLine{1100, 1024};
// The language's choice stands on a plate of its own, between the two sliders, under the music
// knob's lowest point.
constexpr Point languagePlate{300, 490};
constexpr float languagePlateWidth = 560;
constexpr float languagePlateHeight = 58;
constexpr ChoiceLine languageLine{{330, 500}, 560};
// The logo is drawn at 0.3 of this size.
constexpr int logoWidth = 2000;
constexpr int logoHeight = 1100;
constexpr int pointerSize = 48;
} // namespace menu

namespace frame
{
// The brass of the dialogue frame, the game's gold: the hotspots' outlines and the options' chosen
// words are drawn in it.
constexpr Colour brass{201, 164, 92};
constexpr int inventoryButtonWidth = 71;
constexpr int inventoryButtonHeight = 58;
// The bag's button stands in the top right corner, its right edge 4 px from the view's.
constexpr Point inventoryButton{viewWidth - 4 - inventoryButtonWidth, 0};
// The pause button, of the same size, beside it on its left.
constexpr Point pauseButton{inventoryButton.x - 8 - inventoryButtonWidth, 0};
// Where an object picked up in a room flies to.
constexpr Point flightTarget{1855, 75};
// The dialogue frame at the bottom of the view, shared by the answer box.
constexpr int dialogWidth = 1700;
constexpr int dialogHeight = 250;
// Where the answer box's two answers start, in the left half of the frame: a third of the way
// above and below its middle.
constexpr Point firstAnswer{viewCentre.x - dialogWidth / 4.f,
                            viewHeight - dialogHeight / 2.f - dialogHeight / 6.f};
constexpr Point secondAnswer{viewCentre.x - dialogWidth / 4.f,
                             viewHeight - dialogHeight / 2.f + dialogHeight / 6.f};
// Every speaker icon has this size; its top stands 66 px above the dialogue frame. A name shown
// instead stands this far into the frame from its top-left corner.
constexpr int iconSize = 200;
constexpr int iconOverhang = 66;
constexpr Point nameOffset{50, 50};
// The bag's panel, centred on the view, and its slots: blocks side by side, each of a few columns
// and rows, given by their centres in the view. There are at least as many slots as items.
constexpr int inventoryWidth = 1100;
constexpr int inventoryHeight = 760;
constexpr double inventoryCentreX = viewCentre.x;
constexpr double inventoryCentreY = viewCentre.y;
constexpr int slotBlocks = 2;
constexpr int slotColumns = 2;
constexpr int slotRows = 3;
constexpr int slotsPerBlock = slotColumns * slotRows;
constexpr int slotCount = slotBlocks * slotsPerBlock;
constexpr double slotBlockLeft[slotBlocks] = {620, 1100};
constexpr double slotTop = 328;
constexpr double slotStepX = 199.5;
constexpr double slotStepY = 156;

// The centre of a slot: the first block's slots row by row, then the next block's.
constexpr Point slotCentre(int slot)
{
    const int column = slot % slotColumns;
    const int row = (slot / slotColumns) % slotRows;
    const auto left = static_cast<float>(slotBlockLeft[std::min(slot / slotsPerBlock, slotBlocks - 1)]);
    return {left + static_cast<float>(slotStepX) * static_cast<float>(column),
            static_cast<float>(slotTop) + static_cast<float>(slotStepY) * static_cast<float>(row)};
}

// Every item picture fits inside its slot with this much room.
constexpr int itemMaxWidth = 170;
constexpr int itemMaxHeight = 130;
// The "RETOUR" plate of the panel: the word's centre and its click zone. The word is at most as
// wide as the zone, drawn smaller if need be; the plate reaches this far beyond the zone, so that
// its inner line runs clear of the word.
constexpr double returnLabelX = 1335;
constexpr double returnLabelY = 800;
constexpr double returnZoneLeft = 1268;
constexpr double returnZoneTop = 764;
constexpr double returnZoneWidth = 128;
constexpr double returnZoneHeight = 68;
constexpr double returnPlateMarginX = 24;
constexpr double returnPlateMarginY = 10;
// The description strip under the panel; every description, of one line or two, is centred on it.
constexpr int descriptionWidth = 1500;
constexpr int descriptionHeight = 130;
constexpr Point descriptionCentre{viewCentre.x, 980};
} // namespace frame

namespace house
{
// The trap room: one sheet of Hansel's frames, drawn centred on the view over a black room.
constexpr int hanselFrameWidth = 746;
constexpr int hanselFrameHeight = 528;
constexpr int hanselColumns = 6;
constexpr int hanselRows = 3;
constexpr SheetRow hanselSheet[hanselRows] = {
    {0 * hanselFrameHeight, hanselFrameWidth, hanselFrameHeight, hanselColumns},
    {1 * hanselFrameHeight, hanselFrameWidth, hanselFrameHeight, hanselColumns},
    {2 * hanselFrameHeight, hanselFrameWidth, hanselFrameHeight, hanselColumns},
};
constexpr Point hanselCentre = viewCentre;
// The frame's top-left corner in the view: the trap mask is drawn in view pixels from it.
constexpr float hanselLeft = hanselCentre.x - hanselFrameWidth / 2.f;
constexpr float hanselTop = hanselCentre.y - hanselFrameHeight / 2.f;

// A cell of Hansel's sheet.
struct Cell
{
    int column;
    int row;
};
// Which cell shows which pose. Gnawing at the rope and tearing the arm off are rows of frames
// from the first column.
namespace hanselPose
{
constexpr Cell tiedUp{0, 0};
constexpr Cell freed{1, 0};
constexpr Cell tourniquet{2, 0};
constexpr Cell armTornOff{3, 0};
constexpr int gnawingRow = 1;
constexpr int gnawingFrames = 2;
constexpr int tearingRow = 2;
constexpr int tearingFrames = 6;
} // namespace hanselPose

// The trap's mask: Hansel's left arm, and the rope over it.
constexpr MaskColour armZone{255, 0, 0};
constexpr MaskColour ropeZone{0, 0, 255};
// Where the rope falls when the arm comes out of it.
constexpr Point fallenRope{viewCentre.x, 830};

// The living room's mask, one colour for each thing a click may reach.
constexpr MaskColour doorZone{255, 0, 0};
constexpr MaskColour receiptZone{0, 255, 0};
constexpr MaskColour parentsZone{255, 255, 255};
constexpr MaskColour motherArmZone{255, 0, 255};
constexpr MaskColour chestZone{0, 0, 255};
constexpr MaskColour sleepingAidZone{0, 255, 255};
constexpr MaskColour flashlightZone{255, 255, 0};
// The living room: where the things the player picks up lie (their pictures' centres).
constexpr Point flashlight{1550, 600};
constexpr Point receipt{500, 650};
constexpr Point chestKey{1120, 450};

// The chest's lock close-up: the picture centred on the view, three wheels with an arrow above
// and below, the digits drawn by the game under the wheels, and the confirm button.
constexpr Point chestCentre = viewCentre;
constexpr float wheelX[3] = {845, 960, 1075};
constexpr float arrowUpY = 275;
constexpr float arrowDownY = 570;
constexpr float digitX[3] = {840, 955, 1070};
constexpr float digitY = 749;
// The number the mother wrote on her arm, which opens the chest.
constexpr std::array<int, 3> chestCode{7, 4, 9};
constexpr unsigned digitSize = 150;
constexpr Point chestButton{viewCentre.x, 690};
} // namespace house

namespace streets
{
// Where a picture stands in the view: the top-left corner of its frame.
struct Spot
{
    int x;
    int y;
};

constexpr Point at(Spot spot)
{
    return {static_cast<float>(spot.x), static_cast<float>(spot.y)};
}

// The first crossing: the coachwoman before her carriage, Slayer on the left.
constexpr Spot coachwoman{1250, 580};
// Her sheet's second row: fifteen talking frames, the first also her still picture.
constexpr SheetRow coachwomanTalk{346, 206, 346, 15};
constexpr Spot slayer{300, 350};
// Frame 0 his rest pose, frames 1 to 5 a growl.
constexpr SheetRow slayerGrowl{0, 230, 554, 6};

// The grandmothers' street: four grandmothers on one ground line.
constexpr Spot grandmotherEars{400, 490};
constexpr Spot grandmotherTeeth{1720, 490};
constexpr Spot grandmotherEyes{0, 490};
constexpr Spot grandmotherNormal{1280, 490};
constexpr SheetRow grandmotherEarsFlap{0, 141, 412, 2};
constexpr SheetRow grandmotherTeethGrin{0, 141, 412, 4};
constexpr SheetRow grandmotherEyesRoll{0, 141, 412, 8};
constexpr SheetRow grandmotherNormalBlink{0, 141, 412, 2};

// The third crossing: the cat on the left, the piper on the right with his rats at his feet.
constexpr Spot cat{200, 800};
constexpr SheetRow catTalk{0, 182, 248, 16};
constexpr Spot piper{1320, 380};
constexpr SheetRow piperIdle{0, 427, 502, 6};
constexpr SheetRow piperPlaying{502, 427, 502, 8};
// The rats face left; frames 0 to 2 run, frame 3 is charmed (all four play while he plays).
constexpr SheetRow ratsRunning{0, 193, 87, 3};
constexpr SheetRow ratsCharmed{0, 193, 87, 4};
constexpr Spot rats[3] = {{1120, 800}, {1220, 800}, {1320, 800}};
// The poster strip: with the flute, then without it. The flute object lies at the same spot.
constexpr Spot poster{780, 410};
constexpr int posterFrameWidth = 150;
constexpr int posterFrameHeight = 180;
constexpr SheetRow posterStrip{0, posterFrameWidth, posterFrameHeight, 2};
constexpr int posterWithFlute = 0;
constexpr int posterTorn = 1;
} // namespace streets

namespace cabaret
{
// A click zone or a picture's place: left, top, width, height in view pixels.
struct Zone
{
    float left;
    float top;
    float width;
    float height;
};

// The street in front of the cabaret.
constexpr Zone door{23, 378, 206, 416};
constexpr Zone motorbike{1119, 586, 485, 253};
// Grethel seated on the motorbike is drawn from the motorbike's corner.
constexpr Point grethelSeat{1119, 586};

// The bar.
constexpr Zone exitSign{1768, 78, 136, 68};
constexpr Zone grethel{1429, 283, 334, 793};
constexpr Zone whisky{48, 624, 80, 100};
constexpr Zone chair{510, 636, 205, 446};
constexpr Zone soup{1133, 638, 120, 74};

// The dancer's stage and her sheet: one row of frames.
constexpr Point stage{860, 141};
constexpr int dancerFrameWidth = 320;
constexpr int dancerFrameHeight = 391;
constexpr int dancerFrameCount = 12;
constexpr SheetRow dancerStrip{0, dancerFrameWidth, dancerFrameHeight, dancerFrameCount};

// Where the items lie in the bar (the centres of their bag pictures) and the glue's shelf.
constexpr Point sleepingPill{1816, 867};
constexpr Point poison{1884, 354};
constexpr Point screwdriver{1857, 744};
constexpr Point glueTube{1878, 578};
constexpr Point glueFlight{1890.25f, 572};
constexpr Point motorbikeKey{232, 972};
} // namespace cabaret
} // namespace layout
