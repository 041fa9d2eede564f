#pragma once
// A sound described as data, so the game ships no binary sound files: a list
// of tones played one after another. The audio backend synthesises the
// samples; headless, only the length matters.
//
//   {"tones": [{"wave": "square", "frequency": 660, "frequencyEnd": 440, "duration": 0.08}]}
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

struct AudioClip {
    std::vector<AudioTone> tones;
    ENG_REFLECT(AudioClip, tones)

    // Seconds from start to the end of the last tone.
    float Length() const;

    // The asset loader's decoder: empty (logged) for text that is not a clip.
    static std::shared_ptr<const AudioClip> Decode(std::string_view text, std::string_view address);
};

}  // namespace eng
