#pragma once

#include "kit/Canvas.h"

// The people of the streets, each painted into one frame whose top-left corner is the cairo
// origin; a pose says what differs from frame to frame. Light comes from the upper left.

struct CoachwomanPose
{
    int mouth = 0; // 0 closed, 1 a little open, 2 wide, 3 round
    bool blink = false;
    double brow = 0; // raised by up to 1
    double whip = 0; // the whip hand's swing, -1 to 1
};
void paintCoachwoman(const Canvas& canvas, const CoachwomanPose& pose);

// growl: 0 at rest to 1 at the loudest; shake: a sideways jolt of the head in pixels.
void paintSlayer(const Canvas& canvas, double growl, double shake);

enum class Grandmother
{
    Kind,
    Teeth,
    Ears,
    Eyes
};
struct GrandmotherPose
{
    bool blink = false;
    double grin = 0; // 0 a closed smile to 1 every tooth
    bool earsUp = false;
    bool eyesRolling = false;
    double eyeAngle = 0; // where the pupils are while the eyes roll, in radians
};
void paintGrandmother(const Canvas& canvas, Grandmother who, const GrandmotherPose& pose);

struct CatPose
{
    int mouth = 0;    // 0 closed grin, 1 open, 2 wide, 3 round
    double paw = 0;   // the raised paw's angle, 0 to 1
    double tail = 0;  // -1 to 1
    double plume = 0; // -1 to 1
    bool wink = false;
};
void paintCat(const Canvas& canvas, const CatPose& pose);

struct PiperPose
{
    bool playing = false;
    double sway = 0;  // -1 to 1
    double look = 0;  // pupils, -1 left to 1 right
    double fist = 0;  // the shaken fist's height, 0 to 1 (idle)
    int fingers = 0;  // which fingers are lifted (playing)
    double notes = 0; // 0 to 1, the notes' drift (playing)
};
void paintPiper(const Canvas& canvas, const PiperPose& pose);

// frame 0 to 2: running (legs in three positions); 3: charmed, sitting up.
void paintRat(const Canvas& canvas, int frame);
