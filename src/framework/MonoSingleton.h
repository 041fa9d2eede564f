#pragma once
// The single-instance base of every manager and scene singleton. The first
// object of T to be created takes the slot and runs OnAwake; a later one never
// runs OnAwake and, unless T says otherwise (OnDuplicateInstance), has its
// whole node destroyed at once. The slot is cleared only by the kept
// instance's own destruction, just before OnDestroyIns.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace wg {

template <class T>
class MonoSingleton : public eng::Component {
public:
    // The live instance, or nullptr. Callers rely on creation order rather
    // than testing, except where IsInstance() is documented as the test.
    static T* Instance() { return instance_; }
    static bool IsInstance() { return instance_ != nullptr; }

protected:
    virtual void OnAwake() {}
    virtual void OnDestroyIns() {}
    // This object came second. A singleton that shares its node with other
    // components (a scene's root object) keeps the node and only reports.
    virtual void OnDuplicateInstance() { eng::Destroy(gameObject()); }

    void Awake() final {
        if (instance_ != nullptr) {
            OnDuplicateInstance();
            return;
        }
        instance_ = static_cast<T*>(this);
        OnAwake();
    }

    void OnDestroy() final {
        if (instance_ != this) return;
        instance_ = nullptr;
        OnDestroyIns();
    }

private:
    // Non-owning: the node owns the component; OnDestroy clears the slot.
    static inline T* instance_ = nullptr;
};

}  // namespace wg
