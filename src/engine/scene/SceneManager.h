#pragma once
// Scenes by name. A scene's content comes from a registered builder (which may
// instantiate templates). Loading replaces the active scene at the end of a
// frame; nodes moved to the persistent scene survive.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/scene/Scene.h"

namespace eng {

// Progress of an asynchronous scene load.
class SceneLoad {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    const std::string& sceneName() const { return sceneName_; }

private:
    friend class SceneManager;
    std::string sceneName_;
    int framesLeft_ = 0;
    int framesTotal_ = 0;
    float progress_ = 0.0f;
    bool done_ = false;
    std::function<void()> onDone_;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    SceneManager();
    ~SceneManager();

    Scene& active() { return *active_; }
    Scene& persistent() { return *persistent_; }

    void RegisterBuilder(std::string name, Builder builder);
    bool HasScene(const std::string& name) const { return builders_.count(name) > 0; }

    // Replaces the active scene at the end of this frame. False (and logged)
    // for an unknown name.
    bool LoadScene(const std::string& name);
    // Like LoadScene after `frames` frames of loading; `onDone` runs once the
    // new scene is built. Empty for an unknown name.
    std::shared_ptr<const SceneLoad> LoadSceneAsync(const std::string& name, int frames,
                                                    std::function<void()> onDone = {});

    // Moves a node (as a root) to the persistent scene.
    void DontDestroyOnLoad(GameObject& object);

    // Runtime hooks.
    void AdvanceLoads();
    // Destroys the old scene's nodes; returns true when a switch is pending.
    bool BeginPendingSwitch();
    void FinishPendingSwitch();

private:
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::map<std::string, Builder> builders_;
    std::string pendingScene_;
    std::shared_ptr<SceneLoad> pendingLoad_;
    std::shared_ptr<SceneLoad> asyncLoad_;
};

}  // namespace eng
