#include "characters/Grandmother.h"

#include "data/Lines.h"
#include "game/RoomKit.h"

namespace
{
// The rest between two idle cycles.
constexpr float restSeconds = 2.f;
} // namespace

Grandmother::Grandmother(int characterId, const layout::SheetRow& idleRow, float stepSeconds)
    : Character(characterId)
    , row(idleRow)
    , stepTime(stepSeconds)
{
}

void Grandmother::update()
{
    hover();
    handleClick();
    animate();
    readAnswer();
}

void Grandmother::reset()
{
    Character::reset();
    pause = false;
}

void Grandmother::handleClick() const
{
    if (!isPointerOver() || !RoomKit::takeClick())
        return;
    // Their dialogueStep never leaves 0: each click asks again.
    if (dialogueStep == 0)
        ask(text::grandmothers::offer, text::grandmothers::follow, text::grandmothers::dontFollow);
    RoomKit::dropItemInHand();
}

void Grandmother::animate()
{
    if (pause)
    {
        pause = false;
        return;
    }
    // The frame clock runs all through the rest, so a cycle's first step comes at once.
    if (idleClock.getElapsedTime().asSeconds() < restSeconds ||
        frameClock.getElapsedTime().asSeconds() <= stepTime)
        return;
    stepIdle();
    showFrame(row, frame);
    frameClock.restart();
}

void Grandmother::stepIdle()
{
    if (++frame == row.frames)
    {
        frame = 0;
        idleClock.restart();
    }
}

void Grandmother::readAnswer()
{
    if (!takeAnswer() || dialogueStep != 0)
        return;
    if (answer)
        followed();
    else
        giveFloorBack();
}

// Her step never leaves 0: each click asks again.
bool Grandmother::listening() const
{
    return dialogueStep == 0;
}
