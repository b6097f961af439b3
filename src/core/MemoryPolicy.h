#pragma once

// How the game keeps its memory. Large buffers (pictures being decoded, video frames, sounds) come
// from the C library's heap under fixed thresholds, so that loading a screen reuses the pages the
// picture before it freed instead of asking the system for new ones; what a screen freed goes back
// to the system when the screens change, so that game after game the process keeps its size.
// Called first thing, before any thread starts.
void keepLargeBuffersInTheHeap();

// Hands the free memory of the heap back to the system.
void returnFreedMemory();
