/*
 * Keeps time for voices without producing sound. Play stores the clip's length, Advance counts it
 * down, and a voice is playing just while its entry is in voices_. Ended and unknown ids therefore
 * look the same to Find, which returns null for both.
 */
#include <algorithm>

#include "engine/audio/AudioOutput.h"

namespace eng {

VoiceId SimulatedAudioOutput::Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
    const VoiceId id{next_++};
    // Zero means no voice, so the counter skips it on wrapping around.
    if (next_ == 0) next_ = 1;
    const float length = clip ? clip->Length() : 0.0f;
    // Silence that does not loop is over before it starts.
    if (length > 0.0f || loop) voices_.push_back(Voice{id.value, length, std::clamp(volume, 0.0f, 1.0f), loop});
    return id;
}

const SimulatedAudioOutput::Voice* SimulatedAudioOutput::Find(VoiceId voice) const {
    const auto it =
        std::find_if(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice.value; });
    return it != voices_.end() ? &*it : nullptr;
}

void SimulatedAudioOutput::Stop(VoiceId voice) {
    std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice.value; });
}

void SimulatedAudioOutput::SetVolume(VoiceId voice, float volume) {
    if (Voice* v = Find(voice)) v->volume = std::clamp(volume, 0.0f, 1.0f);
}

void SimulatedAudioOutput::Advance(float realSeconds) {
    for (Voice& voice : voices_) {
        // With frames of 0.05 seconds, a 0.08 second voice has 0.03 left after the first and is
        // erased on the second.
        if (!voice.loop) voice.remaining -= realSeconds;
    }
    std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.remaining <= 0.0f; });
}

float SimulatedAudioOutput::VolumeOf(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v == nullptr ? -1.0f : v->volume;
}

}  // namespace eng
