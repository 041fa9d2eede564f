/*
 * Drives a single voice of the runtime's audio output, keeping its id in voice_ from Play until
 * Stop.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioOutput.h"
#include "engine/runtime/Runtime.h"

namespace eng {

void AudioSource::Play() {
    Stop();
    voice_ = Runtime::Get().audio().Play(clip, volume_, loop);
}

void AudioSource::Stop() {
    if (!voice_.valid()) return;
    Runtime::Get().audio().Stop(voice_);
    voice_ = {};
}

bool AudioSource::isPlaying() const { return voice_.valid() && Runtime::Get().audio().IsPlaying(voice_); }

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    // volume_ is stored even without a voice, so the next Play starts at it.
    if (voice_.valid()) Runtime::Get().audio().SetVolume(voice_, volume_);
}

}  // namespace eng
