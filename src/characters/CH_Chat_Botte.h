#pragma once

#include "characters/Character.h"

// The cat in boots of the third crossing, who knows the way to a car's bumper.
class CH_Chat_Botte : public Character
{
public:
    CH_Chat_Botte();

    void update() override;
    void reset() override;

    bool animating = false;

protected:
    void onClicked() override;
    void onLineRead() override;

private:
    void offerToLead();
    void readAnswer();

public:
    bool listening() const override;
};
