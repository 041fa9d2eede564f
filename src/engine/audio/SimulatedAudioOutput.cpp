#include <algorithm>
#include <iterator>

#include "engine/audio/AudioOutput.h"

namespace eng {

VoiceId SimulatedAudioOutput::Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
    const VoiceId id{next_++};
    if (next_ == 0) next_ = 1;
    const float length = clip ? clip->Length() : 0.0f;
    // Silence that does not loop is over before it starts.
    if (length > 0.0f || loop) voices_[id.value] = Voice{length, std::clamp(volume, 0.0f, 1.0f), loop};
    return id;
}

void SimulatedAudioOutput::SetVolume(VoiceId voice, float volume) {
    if (auto it = voices_.find(voice.value); it != voices_.end()) it->second.volume = std::clamp(volume, 0.0f, 1.0f);
}

void SimulatedAudioOutput::Advance(float realSeconds) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& voice = it->second;
        if (!voice.loop) voice.remaining -= realSeconds;
        it = (!voice.loop && voice.remaining <= 0.0f) ? voices_.erase(it) : std::next(it);
    }
}

float SimulatedAudioOutput::VolumeOf(VoiceId voice) const {
    const auto it = voices_.find(voice.value);
    return it == voices_.end() ? -1.0f : it->second.volume;
}

}  // namespace eng
