#pragma once

#include "characters/Character.h"

// The coachwoman of the first crossing, whose carriage ride ends at midnight.
class CH_Cendrillon : public Character
{
public:
    CH_Cendrillon();

    void update() override;
    void reset() override;

    bool animating = false;

protected:
    void onClicked() override;
    void onLineRead() override;

private:
    void offerRide() const;
    void animate();
    void readAnswer();

public:
    bool listening() const override;
};
