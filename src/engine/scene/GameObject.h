#pragma once
// A scene node: a name, a transform, an active flag, children and components.
// The scene owns root nodes, a node owns its children and its components; all
// other code refers to nodes through Handle<GameObject>.
//
// Create nodes with Scene::CreateObject or GameObject::CreateChild; destroy them
// with Destroy(), which takes effect at the end of the frame (handles report
// "gone" at once).
#include <cassert>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace eng {

class Scene;

class GameObject : public Tracked {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }
    Handle<GameObject> handle() { return Handle<GameObject>(this); }

    // Hierarchy.
    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    // Room for `count` children, so that moving one in later allocates nothing.
    void ReserveChildren(std::size_t count) { children_.reserve(count); }
    GameObject* child(std::size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    GameObject& CreateChild(std::string name);
    // Moves this node under `newParent` (nullptr: a root of its scene). With
    // `worldPositionStays` the world position and rotation are kept.
    void SetParent(GameObject* newParent, bool worldPositionStays = false);
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingCount()) - 1); }
    // A descendant by a "/"-separated path of names, or nullptr.
    GameObject* Find(std::string_view path) const;
    // The first descendant (depth first, this node included) with this name.
    GameObject* FindDeep(std::string_view name);
    bool IsChildOf(const GameObject& ancestor) const;

    // Activity.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Components.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned), /*runAwake=*/true);
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (c->destroyed_) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (c->destroyed_) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return out;
    }
    // Depth first, this node first; inactive nodes only with includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& c : children_) {
            if (T* t = c->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (const auto& c : children_) c->GetComponentsInChildren(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // True from the call to Destroy() on this node or an ancestor.
    bool IsDestroyed() const { return destroyed_; }

    // Internal: used by the template builder, which runs Awake once the whole
    // tree exists.
    void Attach(std::unique_ptr<Component> component, bool runAwake, bool enabled = true);
    void AwakeTree();

private:
    friend class Scene;
    friend class SceneManager;
    friend class Runtime;
    friend void Destroy(GameObject& object);

    std::size_t SiblingCount() const;
    std::vector<std::unique_ptr<GameObject>>& SiblingList();
    void RefreshHierarchy(bool parentActive);
    void MarkDestroyed();
    void RunDestroySteps();
    void SetSceneRecursive(Scene& scene);

    std::string name_;
    Scene* scene_;
    GameObject* parent_ = nullptr;
    Transform transform_;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    bool destroyStepsRan_ = false;  // set at the end of the frame; freed right after
};

// Deferred destruction: the node and its subtree leave the scene at the end of
// the frame; their handles report "gone" immediately. Destroying twice is harmless.
void Destroy(GameObject& object);

}  // namespace eng
