#pragma once
// Behaviour attached to a scene node. The node owns its components; the
// lifecycle steps are called by the node and the runtime:
//   Awake        inside the call that creates the component (AddComponent or
//                template instantiation, after the whole tree is built)
//   OnEnable     each time the component becomes enabled and active in the hierarchy
//   Start        before its first Update
//   Update       each frame while enabled and active
//   LateUpdate   after every Update and the coroutine resumption of the frame
//   OnDisable    each time it stops being enabled and active
//   OnDestroy    at the end of the frame in which its node was destroyed
//   OnApplicationPause  when the application goes to or returns from the background
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/OwnerBound.h"
#include "engine/coro/Scheduler.h"

namespace eng {

class GameObject;
class Transform;
class Runtime;

class Component : public Tracked {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Delayed steps owned by this component: stopped when its object is
    // deactivated or destroyed. Starting on an inactive object does nothing.
    CoroutineId StartCoroutine(Coroutine coroutine);
    void StopCoroutine(CoroutineId id);
    void StopAllCoroutines();
    bool IsCoroutineRunning(CoroutineId id) const;
    // Calls `action` after `delay` seconds and then every `interval` seconds of
    // scaled time, without drift, until stopped like a coroutine.
    CoroutineId InvokeRepeating(float delay, float interval, std::function<void()> action);

    // Ends `bound` (a listener this component added, say) once `span` of this
    // component's life is over; at once, with a warning, when it already is
    // (UntilDisabled on a disabled component or an inactive node).
    void Hold(std::shared_ptr<OwnerBound> bound, OwnerBound::Span span = OwnerBound::Span::UntilDisabled);

    // Registered type name (for templates); empty for unregistered types.
    virtual std::string_view TypeName() const { return {}; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    friend class GameObject;
    friend class UpdateRegistry;
    friend class Runtime;

    void SetLive(bool live);
    // Ends what is held until disabled, or with `destroyed` everything held.
    void EndHeld(bool destroyed);

    struct Held {
        std::shared_ptr<OwnerBound> bound;
        OwnerBound::Span span;
    };

    GameObject* owner_ = nullptr;  // the owning node; set before Awake
    std::vector<CoroutineId> coroutines_;
    std::vector<Held> held_;
    int updateIndex_ = -1;  // slot in the runtime's update list, -1 when not listed
    int startIndex_ = -1;   // slot in the runtime's pending-start list while startPending_
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // enabled and active in the hierarchy, OnEnable has run
    bool startPending_ = false;
    bool destroyed_ = false;
};

}  // namespace eng
