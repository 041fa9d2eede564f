/*
 * Keeps the node tree consistent while nodes move, switch on and off and die. SetActive and
 * SetParent both end in RefreshHierarchy, which pushes the cached activeInHierarchy_ flag down the
 * tree and switches components live or not. Components are woken either at once by Attach or
 * together by AwakeTree. Destruction has two halves that must run in order: MarkDestroyed cuts the
 * subtree off immediately, and RunDestroySteps later makes the final calls on components. The
 * hooks called on the way may change the tree, which is why flags are set before calls and checked
 * again after them.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"

namespace eng {

GameObject::GameObject(Scene& scene, std::string name) : name_(std::move(name)), scene_(&scene), transform_(*this) {
    // Its life block now, with the rest of it: the first handle to an object
    // is often taken in the middle of a battle (a weapon's new target), where
    // nothing should allocate.
    static_cast<void>(handle());
}

GameObject::~GameObject() {
    // Children first, then components, mirroring construction.
    children_.clear();
    // Left to member destruction, components_ would go before children_, because it is declared
    // after it.
    components_.clear();
}

GameObject& GameObject::CreateChild(std::string name) {
    auto owned = std::make_unique<GameObject>(*scene_, std::move(name));
    GameObject& child = *owned;
    child.parent_ = this;
    // A new node starts with the flag true; under an inactive parent it has to begin inactive, or
    // its components would go live.
    child.activeInHierarchy_ = activeInHierarchy_;
    children_.push_back(std::move(owned));
    return child;
}

std::vector<std::unique_ptr<GameObject>>& GameObject::SiblingList() {
    return parent_ != nullptr ? parent_->children_ : scene_->roots_;
}

std::size_t GameObject::SiblingCount() const {
    return parent_ != nullptr ? parent_->children_.size() : scene_->roots_.size();
}

int GameObject::siblingIndex() const {
    const auto& list = parent_ != nullptr ? parent_->children_ : scene_->roots_;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return static_cast<int>(i);
    }
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = SiblingList();
    const int from = siblingIndex();
    if (from < 0 || list.empty()) return;
    // The index is the final position, counted after removal. With A B C D, moving A to 2 first
    // leaves B C D, then gives B C A D. Values out of range land on the nearest end.
    const int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from == to) return;
    auto owned = std::move(list[static_cast<std::size_t>(from)]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(owned));
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (destroyed_ || (newParent != nullptr && newParent->destroyed_)) {
        Log::Warning("无法移动已销毁的对象 {}", name_);
        return;
    }
    assert((newParent == nullptr || !newParent->IsChildOf(*this)) &&
           "SetParent would make a node its own ancestor: pick a parent outside its subtree");
    // IsChildOf starts at the parent, so it does not catch a node passed as its own parent.
    assert(newParent != this && "a node cannot be its own parent");
    // Read before parent_ changes, since the world values are computed through the current parent.
    const Vec3 worldPos = transform_.position();
    const float worldRot = transform_.rotation();

    // SiblingList follows parent_ and scene_, so the old list has to be fetched before either is
    // reassigned.
    auto& from = SiblingList();
    const auto it = std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
    assert(it != from.end() && "node missing from its parent's child list");
    auto owned = std::move(*it);
    from.erase(it);

    parent_ = newParent;
    if (newParent != nullptr) {
        if (&newParent->scene() != scene_) SetSceneRecursive(newParent->scene());
        newParent->children_.push_back(std::move(owned));
    } else {
        scene_->roots_.push_back(std::move(owned));
    }
    if (worldPositionStays) {
        transform_.SetPosition(worldPos);
        transform_.SetRotation(worldRot);
    }
    // Comes last, so enable and disable steps see the new parent and the final position. A root
    // counts as having an active parent.
    RefreshHierarchy(newParent == nullptr || newParent->activeInHierarchy());
}

void GameObject::SetSceneRecursive(Scene& scene) {
    scene_ = &scene;
    for (auto& c : children_) c->SetSceneRecursive(scene);
}

// Takes one path segment per level and commits to the first living child of that name. If two
// children are called "a" and only the second has a "b", "a/b" finds nothing. Inactive nodes match
// too, and an empty path gives nullptr, not this node.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* node = this;
    while (!path.empty() && node != nullptr) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& c : node->children_) {
            if (!c->destroyed_ && c->name_ == part) {
                next = c.get();
                break;
            }
        }
        node = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(node == this ? nullptr : node);
}

GameObject* GameObject::FindDeep(std::string_view name) {
    if (!destroyed_ && name_ == name) return this;
    for (auto& c : children_) {
        if (GameObject* found = c->FindDeep(name)) return found;
    }
    return nullptr;
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* p = parent_; p != nullptr; p = p->parent_) {
        if (p == &ancestor) return true;
    }
    return false;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || destroyed_) return;
    activeSelf_ = active;
    RefreshHierarchy(parent_ == nullptr || parent_->activeInHierarchy_);
}

// An unchanged flag ends the walk, as everything below depends on it. A child with activeSelf_
// true under an inactive parent stays inactive, and goes active when the parent's walk reaches it.
void GameObject::RefreshHierarchy(bool parentActive) {
    const bool nowActive = parentActive && activeSelf_ && !destroyed_;
    if (nowActive == activeInHierarchy_) return;
    activeInHierarchy_ = nowActive;
    // Index loops: enable and disable steps may add components or children.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (!nowActive) {
            // Done whatever enabled_ says, so a disabled component loses its coroutines as well,
            // and before the component is switched off.
            c.StopAllCoroutines();
            c.EndHeld(/*destroyed=*/false);
        }
        // A component still waiting for AwakeTree is not made live here; AwakeTree does that after
        // its Awake.
        c.SetLive(nowActive && c.enabled_ && c.awoken_);
    }
    // Passes the member and not nowActive, because a step above may have switched this node again
    // in the meantime.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshHierarchy(activeInHierarchy_);
}

// The component is stored before Awake runs, so Awake can already find it on its node. Without
// runAwake it waits for AwakeTree; on a destroyed node it is kept but not woken.
void GameObject::Attach(std::unique_ptr<Component> component, bool runAwake, bool enabled) {
    assert(component != nullptr);
    Component& c = *component;
    c.owner_ = this;
    c.enabled_ = enabled;
    components_.push_back(std::move(component));
    if (!runAwake || destroyed_) return;
    c.awoken_ = true;
    c.Awake();
    // Awake may destroy its node (the single-instance rule does).
    if (!destroyed_ && !c.destroyed_ && activeInHierarchy_ && c.enabled_) c.SetLive(true);
}

// Wakes this node's components, then each child's subtree, and only then makes its own components
// live. For a parent P with child C the order is P Awake, C Awake, C live, P live. Inactive nodes
// are woken too, but not made live.
void GameObject::AwakeTree() {
    for (std::size_t i = 0; i < components_.size() && !destroyed_; ++i) {
        Component& c = *components_[i];
        if (c.awoken_ || c.destroyed_) continue;
        // Set before the call, so a nested AwakeTree cannot wake the same component twice.
        c.awoken_ = true;
        c.Awake();
    }
    for (std::size_t i = 0; i < children_.size() && !destroyed_; ++i) children_[i]->AwakeTree();
    if (destroyed_) return;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (!c.destroyed_ && activeInHierarchy_ && c.enabled_ && c.awoken_) c.SetLive(true);
    }
}

// Leaves live_ and the components' destroyed_ flags alone, because RunDestroySteps reads them to
// decide which final calls are due.
void GameObject::MarkDestroyed() {
    if (destroyed_) return;
    destroyed_ = true;
    Expire();
    UpdateRegistry& updates = Runtime::Get().updates();
    for (auto& c : components_) {
        c->StopAllCoroutines();
        c->EndHeld(/*destroyed=*/true);
        updates.Remove(*c);
        c->Expire();
    }
    for (auto& child : children_) child->MarkDestroyed();
}

// A live component gets OnDisable and then OnDestroy, a woken but disabled one just OnDestroy, and
// one that was never woken neither. If a child was destroyed before its parent in the same frame,
// its components can be reached twice; destroyed_ makes the second visit do nothing.
void GameObject::RunDestroySteps() {
    destroyStepsRan_ = true;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (c.destroyed_) continue;
        if (c.live_) {
            c.live_ = false;
            c.OnDisable();
        }
        c.destroyed_ = true;
        if (c.awoken_) c.OnDestroy();
        // Stops whatever the two calls above may have started.
        c.StopAllCoroutines();
    }
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RunDestroySteps();
}

// Marking covers the whole subtree, so a later call on a descendant returns early and only the top
// node is queued.
void Destroy(GameObject& object) {
    if (object.destroyed_) return;
    object.MarkDestroyed();
    Runtime::Get().QueueDestroy(object);
}

}  // namespace eng
