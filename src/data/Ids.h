#pragma once

// The numbers that name the story's things. They are the game's own numbering: a room asks for
// another by its number, a script names its speaker by the speaker's number.

// The things Hansel can carry.
namespace item
{
constexpr int arm = 0;
constexpr int rope = 1;
constexpr int flashlight = 2;
constexpr int sleepingPill = 3;
constexpr int key = 4;
constexpr int receipt = 5;
constexpr int flute = 6;
constexpr int motorbikeKey = 7;
constexpr int poison = 8;
constexpr int screwdriver = 9;
constexpr int grethel = 10;
constexpr int glue = 11;
constexpr int count = 12;
} // namespace item

// One numbering for the speakers' icons, the characters' sheets and the characters themselves.
namespace speaker
{
constexpr int hansel = 0;
constexpr int grethel = 1;
constexpr int coachwoman = 2;
constexpr int slayer = 3;
constexpr int grandmotherEars = 4;
constexpr int grandmotherTeeth = 5;
constexpr int grandmotherEyes = 6;
// The grandmother who knows the way.
constexpr int grandmotherNormal = 7;
constexpr int cat = 8;
constexpr int piper = 9;
constexpr int firstBear = 10;
constexpr int secondBear = 11;
constexpr int thirdBear = 12;
constexpr int count = 13;
} // namespace speaker

// The rooms of the game screen. Four numbers name rooms the story never asks for.
namespace room
{
constexpr int gameIntro = 0;
constexpr int trap = 1;
constexpr int livingRoom = 2;
constexpr int firstCrossing = 3;
constexpr int cendrillon = 4;
constexpr int blancheNeige = 5;
constexpr int grandmothersStreet = 6;
constexpr int thirdCrossing = 7;
constexpr int chatBotte = 8;
constexpr int joueurDeFlute = 9;
constexpr int cabaret = 10;
constexpr int cabaretInside = 11;
constexpr int death = 12;
// Not a room: asking for it leaves the game screen for the victory screen.
constexpr int victory = 13;
} // namespace room

// The top-level screens.
namespace screen
{
constexpr int intro = 0;
constexpr int menu = 1;
constexpr int game = 2;
constexpr int options = 3;
constexpr int victory = 4;
// The game screen again, continued from the player's saved place instead of started afresh.
constexpr int continuedGame = 5;
} // namespace screen

// The bad endings the death scene tells.
namespace ending
{
// Hansel rides off on the motorbike without his sister.
constexpr int ridingAlone = 1;
constexpr int carriage = 2;
constexpr int grandmothers = 5;
constexpr int cat = 8;
// A bear spots Hansel in the bar.
constexpr int spotted = 10;
} // namespace ending

// The languages the game speaks; French is its own, the one its texts are written in.
namespace language
{
constexpr int french = 0;
constexpr int english = 1;
constexpr int count = 2;
} // namespace language
