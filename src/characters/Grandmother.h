#pragma once

#include "characters/Character.h"

// One of the four grandmothers of the street: each invites Hansel to follow her, only one knows
// the way. They differ in their idle cycle and in what following them means.
class Grandmother : public Character
{
public:
    Grandmother(int characterId, const layout::SheetRow& idleRow, float stepSeconds);

    void update() override;
    void reset() override;

    // Set while the grandmothers speak in chorus: the next update skips one animation step.
    bool pause = false;
    Clock idleClock;

protected:
    // One step of the idle cycle; a cycle that ends restarts idleClock. Unless a grandmother has
    // her own, the cycle runs once through her row and rests on frame 0.
    virtual void stepIdle();
    // Hansel follows her: the way on, or the death scene.
    virtual void followed() = 0;

    const layout::SheetRow& row;

private:
    void handleClick() const;
    void animate();
    void readAnswer();

    float stepTime;

public:
    bool listening() const override;
};
