#pragma once

#include "kit/Audio.h"

#include <vector>

// How loud a clip is, measured as EBU R 128 measures it (ITU-R BS.1770): the power of the
// K-weighted channels in 400 ms blocks, one starting every 100 ms, and the peak that the samples
// make between them once a player's converter joins them up.
struct Loudness
{
    // LUFS over the whole clip, the blocks under -70 LUFS and 10 LU under the mean left out.
    double integrated;
    // LUFS of the loudest single block: what the ear weighs a short effect by.
    double loudestBlock;
    // dBTP, from the clip oversampled four times.
    double truePeak;
};

Loudness measureLoudness(const AudioClip& clip);

// For every frame, the largest magnitude over the channels at the frame and at the three points
// a four-times oversampling puts between it and the next one.
std::vector<float> truePeakEnvelope(const AudioClip& clip);
