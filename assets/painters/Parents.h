#pragma once

#include "kit/Paint.h"

// Hansel's parents asleep on the living room's sofa, in view coordinates: the mother lying along
// it, her feet on the lap of the father, who sleeps sitting at its end; and the mother's arm
// hanging over the front of the sofa, the chest's code written on it.

// The two of them together, as one path (their zone of the room's mask).
void parentsPath(cairo_t* cr);
void motherArmPath(cairo_t* cr);

void paintParents(const Canvas& canvas);
void paintMotherArm(const Canvas& canvas);
