/*
 * Play ties a fresh voice id to a mixer channel through channelVoice_, which has one entry per
 * channel and 0 for none; Stop, SetVolume and IsPlaying find the channel by searching it. ChunkFor
 * supplies the samples from a cache that lasts until the destructor. Advance has to run regularly
 * to clear the entries of ended channels.
 */
#include "sdl/SdlMixerAudioOutput.h"

#include <algorithm>

#include "engine/audio/PcmSynth.h"
#include "engine/core/Log.h"

namespace eng::sdl {

std::unique_ptr<SdlMixerAudioOutput> SdlMixerAudioOutput::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("音频初始化失败 {}", SDL_GetError());
        return nullptr;
    }
    // No format changes allowed: the device converts, so the synthesised
    // samples always match what the mixer expects.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, 1024, nullptr, 0) != 0) {
        Log::Warning("音频设备打开失败 {}", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<SdlMixerAudioOutput>(new SdlMixerAudioOutput());
}

SdlMixerAudioOutput::~SdlMixerAudioOutput() {
    // Channels stop first because they read the chunks, and the chunks read samples held in the
    // same cache entries.
    Mix_HaltChannel(-1);
    for (auto& [key, cached] : chunks_) Mix_FreeChunk(cached.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixerAudioOutput::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
    if (const auto it = chunks_.find(clip.get()); it != chunks_.end()) return it->second.chunk;
    CachedChunk cached{clip, SynthesizePcm(*clip, kSampleRate), nullptr};
    if (cached.samples.empty()) return nullptr;
    // The entry is stored first because the chunk does not copy: it points at the samples in the
    // map, whose entries stay in place as others are added.
    auto& stored = chunks_[clip.get()] = std::move(cached);
    stored.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(stored.samples.data()),
                                     static_cast<Uint32>(stored.samples.size() * sizeof(std::int16_t)));
    return stored.chunk;
}

VoiceId SdlMixerAudioOutput::Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
    const VoiceId id{next_++};
    // 0 marks a free channel, so the counter skips it on wrapping.
    if (next_ == 0) next_ = 1;
    if (!clip) return id;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (chunk == nullptr) return id;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    // With no channel free the caller still gets an id, one that reports not playing.
    if (channel < 0 || channel >= kChannels) return id;
    // Volume 0.5 becomes 64 of the mixer's 128; anything outside 0 to 1 is clamped.
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    channelVoice_[channel] = id.value;
    return id;
}

int SdlMixerAudioOutput::ChannelOf(VoiceId voice) const {
    // An invalid id must not reach the search, where 0 would match a free channel.
    if (!voice.valid()) return -1;
    const auto it = std::find(channelVoice_.begin(), channelVoice_.end(), voice.value);
    return it == channelVoice_.end() ? -1 : static_cast<int>(it - channelVoice_.begin());
}

void SdlMixerAudioOutput::Stop(VoiceId voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    channelVoice_[channel] = 0;
}

void SdlMixerAudioOutput::SetVolume(VoiceId voice, float volume) {
    const int channel = ChannelOf(voice);
    if (channel >= 0)
        Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

bool SdlMixerAudioOutput::IsPlaying(VoiceId voice) const {
    const int channel = ChannelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlMixerAudioOutput::Advance(float /*realSeconds*/) {
    // Channels that ended no longer belong to their voice, so a reused channel
    // never makes an old id look alive.
    for (int channel = 0; channel < kChannels; ++channel) {
        if (channelVoice_[channel] != 0 && Mix_Playing(channel) == 0) channelVoice_[channel] = 0;
    }
}

}  // namespace eng::sdl
