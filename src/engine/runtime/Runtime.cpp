/*
 * Builds the engine's subsystems, publishes the one instance through g_instance and drives them in
 * a fixed frame order. RunFrame advances the clocks, then runs input, notices, queued work,
 * component steps, drawing and finally destruction. Hook lists and the destroy queue can be
 * changed by the very code they run, so such changes are held back until the walk is over.
 */
#include "engine/runtime/Runtime.h"

#include <algorithm>
#include <cassert>

#include "engine/anim/Animator.h"
#include "engine/anim/TweenManager.h"
#include "engine/assets/AssetLoader.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/MainThreadPost.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Random.h"
#include "engine/input/InputQueue.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VideoPlayer.h"
#include "engine/runtime/Device.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiDrawLayer.h"
#include "engine/ui/UiSystem.h"

namespace eng {
namespace {

Runtime* g_instance = nullptr;

// Walks depth first, parents before children. It gathers handles instead of calling at once, so a
// notice may destroy nodes or components without upsetting the walk.
void CollectLive(GameObject& node, std::vector<Handle<Component>>& out) {
    for (const auto& c : node.components()) {
        if (c->isActiveAndEnabled()) out.emplace_back(c.get());
    }
    for (const auto& child : node.children()) CollectLive(*child, out);
}

}  // namespace

Runtime::Runtime(RuntimeOptions options)
    : options_(options),
      components_(std::make_unique<ComponentRegistry>()),
      assets_(std::make_unique<AssetLoader>(options_.assets)),
      mainThread_(std::make_unique<MainThreadQueue>()),
      tweens_(std::make_unique<TweenManager>()),
      ui_(std::make_unique<ui::UiSystem>()),
      device_(std::make_unique<Device>()),
      audio_(std::make_unique<SimulatedAudioOutput>()),
      render_(std::make_unique<render::RenderSystem>()),
      uiDrawLayer_(std::make_unique<ui::UiDrawLayer>()),
      input_(std::make_unique<InputQueue>()),
      scenes_(std::make_unique<SceneManager>()),
      start_(std::chrono::steady_clock::now()) {
    assert(g_instance == nullptr && "only one Runtime may exist: destroy the previous one first");
    g_instance = this;
    SetMainThreadQueue(mainThread_.get());
    Random::Shared().Seed(options_.seed);
    components_->Register<Animator>("Animator");
    components_->Register<render::Camera>("Camera");
    components_->Register<render::SpriteRenderer>("SpriteRenderer");
    components_->Register<render::VideoPlayer>("VideoPlayer");
    ui::RegisterUiComponents(*components_);
    render_->AddScreenLayer([this](render::DrawList& list) { uiDrawLayer_->Append(list, render_->sprites()); });
}

Runtime::~Runtime() {
    // First, so answers arriving from other threads from now on are dropped.
    SetMainThreadQueue(nullptr);
    scenes_->active().DestroyAll();
    scenes_->persistent().DestroyAll();
    FlushDestroyed();
    // Cleared after the nodes are destroyed, because their components reach the runtime through
    // Get() on the way out. The members are destroyed later still, with Exists() already false.
    g_instance = nullptr;
}

// Must not be null: RunFrame calls through the device each frame.
void Runtime::SetDevice(std::unique_ptr<Device> device) { device_ = std::move(device); }

void Runtime::SetAudioOutput(std::unique_ptr<AudioOutput> audio) { audio_ = std::move(audio); }

Runtime& Runtime::Get() {
    assert(g_instance != nullptr && "no Runtime: create an eng::Runtime before using scenes");
    return *g_instance;
}

bool Runtime::Exists() { return g_instance != nullptr; }

// Ids start at 1, leaving 0 free to mark a removed entry. Pushing onto the list being walked could
// reallocate it and move the function that is executing, so such a hook waits in a side list.
int Runtime::AddHook(std::vector<HookEntry>& list, Hook hook) {
    const int id = nextHookId_++;
    if (&list == runningHooks_) {
        hooksAddedWhileRunning_.push_back({&list, {id, std::move(hook)}});
    } else {
        list.push_back({id, std::move(hook)});
    }
    return id;
}

void Runtime::RemoveHook(int id) {
    // A hook can be added and removed within one stage run, before it ever reaches its list.
    std::erase_if(hooksAddedWhileRunning_, [id](const AddedHook& added) { return added.entry.id == id; });
    for (auto* list : {&inputHooks_, &mainThreadHooks_, &lateHooks_, &drawHooks_}) {
        if (list != runningHooks_) {
            std::erase_if(*list, [id](const HookEntry& e) { return e.id == id; });
            continue;
        }
        // The running hook may be this one: keep its function alive until the stage ends.
        for (HookEntry& e : *list)
            if (e.id == id) e.id = 0;
    }
}

void Runtime::RunHooks(std::vector<HookEntry>& list) {
    runningHooks_ = &list;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].id != 0) list[i].hook();
    runningHooks_ = nullptr;
    std::erase_if(list, [](const HookEntry& e) { return e.id == 0; });
    for (AddedHook& added : hooksAddedWhileRunning_) added.list->push_back(std::move(added.entry));
    hooksAddedWhileRunning_.clear();
}

void Runtime::RunFrame() { RunFrame(options_.fixedDeltaTime); }

void Runtime::RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame();
}

void Runtime::RunFrame(float realDeltaSeconds) {
    // A negative delta becomes 0 and, at the default limit, a 0.25 s stall counts as 0.1 s.
    const float dt = std::clamp(realDeltaSeconds, 0.0f, options_.maxDeltaTime);
    const double realtime = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    time_.BeginFrame(dt, realtime);
    scheduler_.BeginFrame(time_.frameCount());

    input_->BeginFrame();
    RunHooks(inputHooks_);
    // Comes after the input hooks, so a screen change or pointer event they supply is used in this
    // same frame.
    ui_->CheckScreen(device_->ScreenSize(), device_->SafeArea());
    for (const PointerEvent& event : input_->pointerEvents()) ui_->input().Post(event);
    ui_->input().DeliverPosted();
    if (!queuedPauses_.empty()) {
        // Swapped out first, so a notice queued by a handler waits for the next frame instead of
        // growing the vector being walked.
        std::vector<bool> pauses;
        pauses.swap(queuedPauses_);
        for (bool paused : pauses) DeliverPause(paused);
    }
    mainThread_->Drain();
    RunHooks(mainThreadHooks_);
    assets_->Pump();
    scenes_->AdvanceLoads();
    // A component started here and still live joins the update list, so its first Update comes in
    // this same frame.
    updates_.RunStarts();
    updates_.RunUpdates();
    tweens_->Tick(time_.deltaTime(), time_.unscaledDeltaTime());
    scheduler_.ResumeFramePhase(time_.time(), time_.unscaledTime());
    updates_.RunLateUpdates();
    RunHooks(lateHooks_);
    render_->Draw(device_->ScreenSize());
    RunHooks(drawHooks_);
    audio_->Advance(time_.unscaledDeltaTime());
    scheduler_.ResumeEndOfFramePhase();

    FlushDestroyed();
    if (scenes_->BeginPendingSwitch()) {
        FlushDestroyed();
        scenes_->FinishPendingSwitch();
    }
    // Compacting moves components to new slots, so it waits until the update walks are done and
    // destruction may have left its holes.
    updates_.Compact();
    scheduler_.Compact();
}

void Runtime::NotifyApplicationPause(bool paused) { DeliverPause(paused); }

void Runtime::QueueApplicationPause(bool paused) { queuedPauses_.push_back(paused); }

void Runtime::DeliverPause(bool paused) {
    std::vector<Handle<Component>> targets;
    for (Scene* scene : {&scenes_->persistent(), &scenes_->active()}) {
        for (const auto& root : scene->roots()) CollectLive(*root, targets);
    }
    for (const auto& h : targets) {
        if (Component* c = h.Get()) c->OnApplicationPause(paused);
    }
}

void Runtime::QueueDestroy(GameObject& object) { destroyQueue_.push_back(&object); }

void Runtime::FlushDestroyed() {
    while (!destroyQueue_.empty()) {
        destroyBatch_.clear();
        destroyBatch_.swap(destroyQueue_);
        // Destroy steps may destroy more nodes; those join the next round.
        for (GameObject* o : destroyBatch_) o->RunDestroySteps();
        // Free only the topmost destroyed nodes: their subtrees go with them.
        std::vector<std::vector<std::unique_ptr<GameObject>>*> containers;
        for (GameObject* o : destroyBatch_) {
            // A child's sibling list lives inside its parent, so collecting it here could leave a
            // pointer to a vector already freed.
            if (o->parent_ != nullptr && o->parent_->destroyed_) continue;
            containers.push_back(&o->SiblingList());
        }
        // Siblings share a container: two destroyed children of one node give the same pointer
        // twice, and a single pass erases both. Sorting puts the duplicates side by side for
        // unique.
        std::sort(containers.begin(), containers.end());
        containers.erase(std::unique(containers.begin(), containers.end()), containers.end());
        for (auto* list : containers) {
            // Tests for steps run, not for the destroyed mark: a node marked during this round has
            // yet to run its steps and must survive until the next.
            std::erase_if(*list, [](const std::unique_ptr<GameObject>& p) { return p->destroyStepsRan_; });
        }
    }
}

}  // namespace eng
