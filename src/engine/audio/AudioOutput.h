#pragma once
// Where playing sounds go: the platform's mixer, or, headless, a simulation
// that only keeps time. A voice is one playing sound; its id stays "not
// playing" after it ends or is stopped, even when the id is reused.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace eng {

struct VoiceId {
    std::uint32_t value = 0;  // 0: no voice
    constexpr bool valid() const { return value != 0; }
    constexpr bool operator==(const VoiceId&) const = default;
};

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual VoiceId Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // Called once a frame with the real time that passed (seconds).
    virtual void Advance(float realSeconds) = 0;
};

// Headless: voices play for their clip's length in real frame time.
class SimulatedAudioOutput final : public AudioOutput {
public:
    VoiceId Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override { return Find(voice) != nullptr; }
    void Advance(float realSeconds) override;

    std::size_t playingCount() const { return voices_.size(); }
    // The volume a voice plays at, or -1 when it does not play.
    float VolumeOf(VoiceId voice) const;

private:
    struct Voice {
        std::uint32_t id = 0;
        float remaining = 0.0f;  // seconds; ignored when looping
        float volume = 1.0f;
        bool loop = false;
    };
    const Voice* Find(VoiceId voice) const;
    Voice* Find(VoiceId voice) { return const_cast<Voice*>(std::as_const(*this).Find(voice)); }

    // A few dozen at most, in no order; kept at its size, so a sound played
    // per hit allocates nothing.
    std::vector<Voice> voices_;
    std::uint32_t next_ = 1;
};

}  // namespace eng
