#pragma once

// Fills the tables the lower layers build from (the screens, the story's rooms, the death scene)
// and gives the frame its loaders, cursor and sound. The game and the tests start here, before
// the first frame.
void setUpProgram();
