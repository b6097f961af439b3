#pragma once

#include "characters/Talker.h"

// The cat in boots of the third crossing, who knows the way to a car's bumper.
class CH_Chat_Botte : public Talker
{
public:
    CH_Chat_Botte();

protected:
    // Only the greeting is animated; otherwise he keeps whatever frame he shows.
    void animate() override;
};
