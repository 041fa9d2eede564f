#pragma once
// A sound described as data, so the game ships no binary sound files: a list
// of tones played one after another. The audio backend synthesises the
// samples; headless, only the length matters.
//
//   {"tones": [{"wave": "square", "frequency": 660, "frequencyEnd": 440, "duration": 0.08}]}
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Reflect.h"

namespace eng {

enum class AudioWave : int { Sine = 0, Square = 1, Triangle = 2, Saw = 3, Noise = 4 };

struct AudioTone {
    AudioWave wave = AudioWave::Sine;
    float frequency = 440.0f;   // Hz at the start
    float frequencyEnd = 0.0f;  // Hz at the end; 0: no slide
    float duration = 0.1f;      // seconds
    float volume = 1.0f;        // 0..1
    float attack = 0.005f;      // seconds of fade-in
    float release = 0.03f;      // seconds of fade-out
    ENG_REFLECT(AudioTone, wave, frequency, frequencyEnd, duration, volume, attack, release)
};

// The longest clip the game plays; its loops are phrases of a few seconds.
// Anything longer is bad data, and would cost a sample buffer of its length.
inline constexpr float kMaxClipSeconds = 120.0f;
inline constexpr std::size_t kMaxClipTones = 4096;

struct AudioClip {
    std::vector<AudioTone> tones;
    ENG_REFLECT(AudioClip, tones)

    // Seconds from start to the end of the last tone.
    float Length() const;
    // Why the clip cannot be played (no tones, too many, a value that is not
    // finite, a negative time, longer than kMaxClipSeconds); empty when it can.
    std::string Problem() const;

    // The asset loader's decoder: empty (logged) for text that is not a
    // playable clip.
    static std::shared_ptr<const AudioClip> Decode(std::string_view text, std::string_view address);
};

}  // namespace eng
