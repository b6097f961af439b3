#pragma once

// Large buffers (pictures, video frames, decoded sounds) go back to the system when freed.
// Without this the C library raises its threshold for mapping memory each time such a buffer is
// freed, keeps later ones in its heap, and every new game and film leaves the process bigger.
// Called first thing, before any thread starts, and again after keepLargeBuffersInTheHeap.
void returnLargeBuffersToTheSystem();

// For a run of large buffers each freed before the next is made (pictures decoded one after the
// other): they reuse the same heap pages instead of new ones that the system has to clear. Called
// on the main thread while no other thread loads anything; returnLargeBuffersToTheSystem ends it.
void keepLargeBuffersInTheHeap();

// Hands the free memory of the heap back to the system; called at each change of screen.
void returnFreedMemory();
