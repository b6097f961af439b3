#pragma once

// Large buffers (pictures, video frames, decoded sounds) go back to the system when freed.
// Without this the C library raises its threshold for mapping memory each time such a buffer is
// freed, keeps later ones in its heap, and every new game and film leaves the process bigger.
// Called first thing, before any thread starts.
void returnLargeBuffersToTheSystem();

// Hands the free memory of the heap back to the system; called at each change of screen.
void returnFreedMemory();
