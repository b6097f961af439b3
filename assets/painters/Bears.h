#pragma once

#include "kit/Portrait.h"

// The three bears of the cabaret's bar, each in his place of the view with what he sits at: awake
// and watching, or knocked out once the player has dealt with him.

// The bouncer at his table with the whisky; out: asleep over it.
void paintFirstBear(const Canvas& canvas, bool out);
// The one balancing on the wobbly chair; out: the chair taken apart, he lies on the floor seeing
// stars.
void paintSecondBear(const Canvas& canvas, bool out);
// The one at his bowl of soup, a spoon on its way; out: poisoned, he turns green and falls back.
void paintThirdBear(const Canvas& canvas, bool out);

// Each bear's head and collar on his own colour; bear: 0 to 2, in the order above.
SpeakerIcon bearIcon(int bear);
