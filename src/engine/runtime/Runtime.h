#pragma once
// The engine runtime: one per process. It owns the scenes, the clocks, the
// coroutine scheduler and the per-frame registry, and runs the frame in a
// fixed order (see docs/ARCHITECTURE.md):
//
//   1 input events, then      6 resumption of delayed steps (frame, seconds, conditions)
//     pointer dispatch
//   2 application notices     7 late steps (LateUpdate)
//   3 main-thread queue and   8 drawing (no-op headless), audio
//     asset completions
//   4 first-frame steps       9 delayed steps waiting for the end of the frame
//   5 per-frame steps, then  10 deferred destruction, then a pending scene switch
//     tweens
//
// Stages 1, 3 and 8 are hooks that the platform backend and the game fill in.
// Its subsystems are held by pointer, so including this header costs little;
// include the header of each subsystem you use.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetLoaderOptions.h"
#include "engine/coro/Scheduler.h"
#include "engine/runtime/UpdateRegistry.h"
#include "engine/time/Time.h"

namespace eng {

class AssetLoader;
class AudioOutput;
class ComponentRegistry;
class Device;
class GameObject;
class InputQueue;
class MainThreadQueue;
class SceneManager;
class TweenManager;
namespace render {
class RenderSystem;
}
namespace ui {
class UiDrawLayer;
class UiSystem;
}  // namespace ui

struct RuntimeOptions {
    float fixedDeltaTime = 1.0f / 60.0f;  // seconds per frame when no real time is given
    float maxDeltaTime = 0.1f;            // a longer real frame is clamped to this (seconds)
    std::uint64_t seed = 1;               // seeds Random::Shared()
    AssetLoaderOptions assets;
};

class Runtime {
public:
    using Hook = std::function<void()>;

    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Get();
    static bool Exists();

    const RuntimeOptions& options() const { return options_; }
    Time& time() { return time_; }
    Scheduler& scheduler() { return scheduler_; }
    UpdateRegistry& updates() { return updates_; }
    SceneManager& scenes() { return *scenes_; }
    ComponentRegistry& components() { return *components_; }
    AssetLoader& assets() { return *assets_; }
    // Callbacks from other threads, run in stage 3 in the order posted.
    MainThreadQueue& mainThread() { return *mainThread_; }
    Device& device() { return *device_; }
    // Ticked at the end of the per-frame steps.
    TweenManager& tweens() { return *tweens_; }
    // The screens: canvases, pointer input, text metrics.
    ui::UiSystem& ui() { return *ui_; }
    void SetDevice(std::unique_ptr<Device> device);
    // Where sounds play; headless, a simulation that keeps time. Advanced in
    // the drawing stage with the real frame time.
    AudioOutput& audio() { return *audio_; }
    void SetAudioOutput(std::unique_ptr<AudioOutput> audio);
    // Drawing: the sprite catalogue, cameras, sprite renderers and the
    // installed renderer (none headless).
    render::RenderSystem& render() { return *render_; }
    // This frame's pointer events and keyboard steering, posted by the backend.
    InputQueue& input() { return *input_; }

    // One frame of the fixed step, or of a real frame time (clamped).
    void RunFrame();
    void RunFrame(float realDeltaSeconds);
    void RunFrames(int count);

    // Stage hooks. Hooks of one stage run in the order they were added.
    int AddInputHook(Hook hook) { return AddHook(inputHooks_, std::move(hook)); }
    int AddMainThreadHook(Hook hook) { return AddHook(mainThreadHooks_, std::move(hook)); }
    int AddLateHook(Hook hook) { return AddHook(lateHooks_, std::move(hook)); }
    int AddDrawHook(Hook hook) { return AddHook(drawHooks_, std::move(hook)); }
    void RemoveHook(int id);

    // The background notice, delivered to every live component at once (the
    // platform may give no time afterwards), or queued for the notices stage.
    void NotifyApplicationPause(bool paused);
    void QueueApplicationPause(bool paused);

    void QueueDestroy(GameObject& object);
    // Runs the end-of-frame destruction now (tests and shutdown).
    void FlushDestroyed();

private:
    struct HookEntry {
        int id;  // 0: removed while its stage ran; dropped after the stage
        Hook hook;
    };
    struct AddedHook {
        std::vector<HookEntry>* list;
        HookEntry entry;
    };
    int AddHook(std::vector<HookEntry>& list, Hook hook);
    // Walks the list in place (a steady frame allocates nothing): a hook removed
    // meanwhile is skipped, one added waits for the stage's next run.
    void RunHooks(std::vector<HookEntry>& list);
    void DeliverPause(bool paused);

    RuntimeOptions options_;
    Time time_;
    Scheduler scheduler_;
    UpdateRegistry updates_;
    // Declared in the order of construction; destroyed in reverse.
    std::unique_ptr<ComponentRegistry> components_;
    std::unique_ptr<AssetLoader> assets_;
    std::unique_ptr<MainThreadQueue> mainThread_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<ui::UiSystem> ui_;
    std::unique_ptr<Device> device_;
    std::unique_ptr<AudioOutput> audio_;
    std::unique_ptr<render::RenderSystem> render_;
    std::unique_ptr<ui::UiDrawLayer> uiDrawLayer_;  // the render system's first screen layer
    std::unique_ptr<InputQueue> input_;
    std::unique_ptr<SceneManager> scenes_;
    std::vector<HookEntry> inputHooks_, mainThreadHooks_, lateHooks_, drawHooks_;
    std::vector<HookEntry>* runningHooks_ = nullptr;  // the stage's list being walked
    std::vector<AddedHook> hooksAddedWhileRunning_;
    std::vector<GameObject*> destroyQueue_;  // marked nodes; freed only here
    std::vector<GameObject*> destroyBatch_;
    std::vector<bool> queuedPauses_;
    std::chrono::steady_clock::time_point start_;
    int nextHookId_ = 1;
};

}  // namespace eng
