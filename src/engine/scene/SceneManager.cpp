/*
 * Turns load requests into a scene switch made at one point of the frame. Both load calls end with
 * a name in pendingScene_, the asynchronous one after AdvanceLoads has counted its frames down.
 * BeginPendingSwitch then marks the old nodes destroyed, and FinishPendingSwitch, called once they
 * are freed, builds the new scene.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/Log.h"

namespace eng {

SceneManager::SceneManager()
    : active_(std::make_unique<Scene>("Empty")), persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {}

SceneManager::~SceneManager() = default;

void SceneManager::RegisterBuilder(std::string name, Builder builder) {
    builders_[std::move(name)] = std::move(builder);
}

bool SceneManager::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("场景不存在 {}", name);
        return false;
    }
    pendingScene_ = name;
    return true;
}

std::shared_ptr<const SceneLoad> SceneManager::LoadSceneAsync(const std::string& name, int frames,
                                                              std::function<void()> onDone) {
    if (!HasScene(name)) {
        Log::Error("场景不存在 {}", name);
        return nullptr;
    }
    auto load = std::make_shared<SceneLoad>();
    load->sceneName_ = name;
    // Negative counts become zero, and zero is queued directly below, so AdvanceLoads never
    // divides by a zero total.
    load->framesTotal_ = frames < 0 ? 0 : frames;
    load->framesLeft_ = load->framesTotal_;
    load->onDone_ = std::move(onDone);
    // Replaces a load that is still counting down; that one's onDone will not run.
    asyncLoad_ = load;
    if (load->framesLeft_ == 0) {
        load->progress_ = 0.9f;
        pendingScene_ = name;
        pendingLoad_ = load;
        asyncLoad_.reset();
    }
    return load;
}

// With 3 frames, successive calls report 0.3, 0.6 and 0.9, and the third queues the switch.
void SceneManager::AdvanceLoads() {
    if (!asyncLoad_) return;
    SceneLoad& load = *asyncLoad_;
    --load.framesLeft_;
    // Like engines report it: loading goes to 0.9, activation finishes the rest.
    load.progress_ =
        0.9f * static_cast<float>(load.framesTotal_ - load.framesLeft_) / static_cast<float>(load.framesTotal_);
    if (load.framesLeft_ <= 0) {
        pendingScene_ = load.sceneName_;
        pendingLoad_ = std::move(asyncLoad_);
    }
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    // Only roots sit in a scene's own list, so the node is detached first, keeping its world
    // position and rotation.
    if (object.parent() != nullptr) object.SetParent(nullptr, true);
    if (&object.scene() == persistent_.get()) return;
    Scene& from = object.scene();
    for (auto it = from.roots_.begin(); it != from.roots_.end(); ++it) {
        if (it->get() != &object) continue;
        auto owned = std::move(*it);
        from.roots_.erase(it);
        object.SetSceneRecursive(*persistent_);
        persistent_->roots_.push_back(std::move(owned));
        return;
    }
}

bool SceneManager::BeginPendingSwitch() {
    if (pendingScene_.empty()) return false;
    active_->DestroyAll();
    return true;
}

void SceneManager::FinishPendingSwitch() {
    const std::string name = std::move(pendingScene_);
    // Cleared before the builder and onDone run, so a LoadScene call made by either stays queued
    // for the next switch.
    pendingScene_.clear();
    // The old scene's nodes are gone by now; only the empty Scene is freed.
    active_ = std::make_unique<Scene>(name);
    builders_.at(name)(*active_);
    if (auto load = std::move(pendingLoad_)) {
        load->progress_ = 1.0f;
        load->done_ = true;
        if (load->onDone_) load->onDone_();
    }
}

}  // namespace eng
