#pragma once
// Turns a clip's tones into 16-bit mono samples. A tone of frequency 0 (or
// below) is a rest: silence for its duration. Each tone glides linearly from
// its frequency to frequencyEnd (when set), fades in over `attack` and out over
// `release` seconds, and is scaled by its volume with headroom left for mixing
// several voices. A clip that AudioClip::Problem refuses gives no samples.
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace eng {

std::vector<std::int16_t> SynthesizePcm(const AudioClip& clip, int sampleRate);

}  // namespace eng
