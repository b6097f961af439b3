#pragma once

#include "characters/Character.h"

// The growling man of the first crossing, who leads to the grandmothers' street.
class CH_Slayer : public Character
{
public:
    CH_Slayer();

    void update() override;
    void reset() override;

    bool animating = false;

protected:
    void onClicked() override;
    void onLineRead() override;

private:
    void offerToFollow() const;
    void animate();
    void readAnswer();

public:
    bool listening() const override;
};
