#pragma once

// Measurements taken in a fresh process: this benchmark binary started again, with
// VESSANE_BENCH_PROBE naming the one to run.

// Runs the probe named when this binary was started as one; false when it was started to run
// the benchmarks.
bool runRequestedProbe();

// The game screen's construction, first and second game: prints the decoding, first and second
// game's seconds.
void probeGameConstruction();
// A room's typical state (by its place among the room states), then the game's real frames until
// the process is ended; prints "live" once they begin.
void probeLiveRoom(int index);
