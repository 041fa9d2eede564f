/*
 * Shares one asset load among all callers: Load queues callbacks while it runs, and OnLoadComplete
 * stores the clip and answers them.
 */
#include "audio/AudioInfo.h"

#include "engine/assets/AssetLoader.h"
#include "engine/runtime/Runtime.h"

namespace wg {

void AudioInfo::Load(LoadCb cb) {
    if (audioClip_) {
        cb(audioClip_);
        return;
    }
    loadCbQueue_.push_back(std::move(cb));
    if (inLoading_) return;
    inLoading_ = true;
    std::weak_ptr<AudioInfo*> self = self_;
    eng::Runtime::Get().assets().Load<eng::AudioClip>(audioPath, [self](std::shared_ptr<const eng::AudioClip> clip) {
        if (const auto info = self.lock()) (*info)->OnLoadComplete(std::move(clip));
    });
}

void AudioInfo::OnLoadComplete(std::shared_ptr<const eng::AudioClip> clip) {
    inLoading_ = false;
    audioClip_ = clip;
    std::deque<LoadCb> waiting;
    // Emptied before the calls, so a callback that asks again joins a new queue, not the one being
    // walked.
    waiting.swap(loadCbQueue_);
    for (auto& cb : waiting) cb(clip);
}

}  // namespace wg
