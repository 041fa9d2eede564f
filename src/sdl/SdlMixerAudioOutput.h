#pragma once
// Sound through SDL2_mixer: each clip's tones are synthesised once into 16-bit
// mono samples (cached per clip) and played on a free mixer channel. A voice
// is one playing channel; its id says "not playing" once the channel ended or
// went to another sound. With every channel busy a new sound is dropped.
#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace eng::sdl {

class SdlMixerAudioOutput final : public AudioOutput {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 32;

    // Empty (logged) when no audio device opens; the game then keeps the simulation.
    static std::unique_ptr<SdlMixerAudioOutput> Open();
    ~SdlMixerAudioOutput() override;
    SdlMixerAudioOutput(const SdlMixerAudioOutput&) = delete;
    SdlMixerAudioOutput& operator=(const SdlMixerAudioOutput&) = delete;

    VoiceId Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    void Advance(float realSeconds) override;

    std::size_t cachedClipCount() const { return chunks_.size(); }

private:
    struct CachedChunk {
        std::shared_ptr<const AudioClip> clip;  // keeps the key's clip alive
        std::vector<std::int16_t> samples;      // the chunk points into these
        Mix_Chunk* chunk = nullptr;             // owned
    };
    SdlMixerAudioOutput() = default;
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
    int ChannelOf(VoiceId voice) const;

    std::map<const AudioClip*, CachedChunk> chunks_;
    std::vector<std::uint32_t> channelVoice_ = std::vector<std::uint32_t>(kChannels, 0);
    std::uint32_t next_ = 1;
};

}  // namespace eng::sdl
