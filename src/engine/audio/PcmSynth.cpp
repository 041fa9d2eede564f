#include "engine/audio/PcmSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace eng {
namespace {

// Several voices play at once; one at full volume stays well below clipping.
constexpr float kHeadroom = 0.6f;
// Noise comes from its own source with a fixed seed: a sound must be the same
// every time and must not move the gameplay random sequence.
constexpr std::uint64_t kNoiseSeed = 0x5eed;

float WaveAt(AudioWave wave, double phase, Random& noise) {
    const double cycle = phase - std::floor(phase);  // 0..1
    switch (wave) {
        case AudioWave::Sine: return static_cast<float>(std::sin(2.0 * std::numbers::pi * cycle));
        case AudioWave::Square: return cycle < 0.5 ? 1.0f : -1.0f;
        case AudioWave::Triangle: return static_cast<float>(cycle < 0.5 ? 4.0 * cycle - 1.0 : 3.0 - 4.0 * cycle);
        case AudioWave::Saw: return static_cast<float>(2.0 * cycle - 1.0);
        case AudioWave::Noise: return noise.Range(-1.0f, 1.0f);
    }
    return 0.0f;
}

float Envelope(const AudioTone& tone, float t) {
    float gain = 1.0f;
    if (tone.attack > 0.0f && t < tone.attack) gain = t / tone.attack;
    const float untilEnd = tone.duration - t;
    if (tone.release > 0.0f && untilEnd < tone.release) gain = std::min(gain, std::max(untilEnd, 0.0f) / tone.release);
    return gain;
}

void AppendTone(const AudioTone& tone, int sampleRate, Random& noise, std::vector<std::int16_t>& out) {
    const auto count = static_cast<std::size_t>(std::lround(std::max(tone.duration, 0.0f) * sampleRate));
    if (tone.frequency <= 0.0f || tone.volume <= 0.0f) {
        out.insert(out.end(), count, 0);
        return;
    }
    const float endFrequency = tone.frequencyEnd > 0.0f ? tone.frequencyEnd : tone.frequency;
    const float amplitude = Clamp(tone.volume, 0.0f, 1.0f) * kHeadroom * 32767.0f;
    double phase = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(sampleRate);
        const float progress = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f;
        const float sample = WaveAt(tone.wave, phase, noise) * Envelope(tone, t) * amplitude;
        out.push_back(static_cast<std::int16_t>(std::lround(sample)));
        phase += Lerp(tone.frequency, endFrequency, progress) / static_cast<double>(sampleRate);
    }
}

}  // namespace

std::vector<std::int16_t> SynthesizePcm(const AudioClip& clip, int sampleRate) {
    std::vector<std::int16_t> out;
    // Bounds the buffer: a clip made in code has not passed the decoder.
    if (sampleRate <= 0 || !clip.Problem().empty()) return out;
    Random noise(kNoiseSeed);
    for (const AudioTone& tone : clip.tones) AppendTone(tone, sampleRate, noise, out);
    return out;
}

}  // namespace eng
