#pragma once
// A component that plays one clip at a time through the runtime's audio
// output. Deactivating or destroying its node stops it.
#include <memory>

#include "engine/audio/AudioOutput.h"
#include "engine/scene/Component.h"

namespace eng {

class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;

    // Starts the clip from its beginning (a playing one restarts).
    void Play();
    void Stop();
    bool isPlaying() const;
    float volume() const { return volume_; }
    // 0..1; applies to the playing voice at once.
    void SetVolume(float volume);

protected:
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    VoiceId voice_;
    float volume_ = 1.0f;
};

}  // namespace eng
