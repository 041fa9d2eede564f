#pragma once
// One sound by its asset path, loaded on first use and then kept. Callbacks
// that ask while it loads wait in order; a failed load answers them with no
// sound and is tried again at the next request.
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace wg {

class AudioInfo {
public:
    using LoadCb = std::function<void(std::shared_ptr<const eng::AudioClip>)>;

    explicit AudioInfo(std::string path) : audioPath(std::move(path)) {}
    AudioInfo(const AudioInfo&) = delete;
    AudioInfo& operator=(const AudioInfo&) = delete;

    void Load(LoadCb cb);
    // The sound once loaded; null before and after a failed load.
    const std::shared_ptr<const eng::AudioClip>& clip() const { return audioClip_; }

    const std::string audioPath;
    float lastPlayTime = 0.0f;  // scaled game time of the last start as an effect

private:
    void OnLoadComplete(std::shared_ptr<const eng::AudioClip> clip);

    std::shared_ptr<const eng::AudioClip> audioClip_;
    bool inLoading_ = false;
    std::deque<LoadCb> loadCbQueue_;
    // Lets a load that completes after the cache is gone do nothing.
    std::shared_ptr<AudioInfo*> self_ = std::make_shared<AudioInfo*>(this);
};

}  // namespace wg
