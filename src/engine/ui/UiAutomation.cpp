/*
 * Finds nodes by path or name under a fixed root or under the canvases, and turns clicks and drags
 * on them into pointer events for the shared dispatcher. ScreenCentre supplies the position after
 * checking visibility and bringing the layout up to date. Handlers run inside the Dispatch calls,
 * so their effects are in place when Click or Drag returns.
 */
#include "engine/ui/UiAutomation.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace eng::ui {
namespace {

// Paths are relative to the starting node, in the form Find takes: from an empty path, "Panel" and
// its child "OkButton" give "Panel/OkButton". An invisible node hides its whole subtree, and a
// parent is listed before its children.
void CollectVisibleButtons(const GameObject& node, const std::string& path, std::vector<std::string>& out) {
    for (const auto& child : node.children()) {
        if (!IsVisibleNode(*child)) continue;
        const std::string childPath = path.empty() ? child->name() : path + "/" + child->name();
        if (child->GetComponent<Button>() != nullptr) out.push_back(childPath);
        CollectVisibleButtons(*child, childPath, out);
    }
}

}  // namespace

bool IsVisibleNode(const GameObject& node) {
    return node.activeInHierarchy() && !node.IsDestroyed() && EffectiveAlpha(node) > 0.0f;
}

UiAutomation::UiAutomation(GameObject* root)
    : dispatcher_(Runtime::Get().ui().input()), root_(root), hasRoot_(root != nullptr) {}

std::vector<GameObject*> UiAutomation::Roots() const {
    std::vector<GameObject*> roots;
    // hasRoot_ tells a root that has since been destroyed from one never given: the former yields
    // no roots, instead of widening the search to all canvases.
    if (hasRoot_) {
        if (GameObject* r = root_.Get()) roots.push_back(r);
        return roots;
    }
    for (Canvas* c : Runtime::Get().ui().FrontToBack()) roots.push_back(&c->gameObject());
    return roots;
}

GameObject* UiAutomation::Find(std::string_view path) const {
    for (GameObject* root : Roots()) {
        if (GameObject* node = root->Find(path)) return node;
    }
    return nullptr;
}

GameObject* UiAutomation::FindByName(std::string_view name) const {
    for (GameObject* root : Roots()) {
        if (GameObject* node = root->FindDeep(name)) return node;
    }
    return nullptr;
}

bool UiAutomation::Click(std::string_view path) {
    GameObject* node = Find(path);
    if (node == nullptr) {
        Log::Warning("自动点击找不到界面元素 {}", path);
        return false;
    }
    return ClickNode(*node);
}

bool UiAutomation::ClickNode(GameObject& node) {
    // Taken before the tap, as a handle, because the click may destroy the control. A node without
    // a handler of its own, such as a label, resolves to the nearest one above it.
    const Handle<Component> expected = UIInputDispatcher::PressHandlerFor(node);
    if (!expected.IsAlive()) return false;
    const std::optional<Vec2> at = ScreenCentre(node);
    if (!at) return false;
    dispatcher_.Dispatch({PointerPhase::Down, kPointerId, *at});
    const UIInputDispatcher::Outcome up = dispatcher_.Dispatch({PointerPhase::Up, kPointerId, *at});
    // Differs when another element covers the centre or input is disabled, since then the click
    // went elsewhere or nowhere.
    return up.clicked == expected;
}

bool UiAutomation::Drag(std::string_view path, Vec2 screenDelta, int steps) {
    GameObject* node = Find(path);
    const std::optional<Vec2> from = node != nullptr ? ScreenCentre(*node) : std::nullopt;
    if (!from) {
        Log::Warning("自动拖动找不到可见的界面元素 {}", path);
        return false;
    }
    // Zero or negative steps become a single move over the full distance.
    const int moves = std::max(1, steps);
    dispatcher_.Dispatch({PointerPhase::Down, kPointerId, *from});
    for (int i = 1; i <= moves; ++i) {
        // With 4 steps and a delta of 100 the pointer stops at 25, 50, 75 and 100 from the start,
        // so the up that follows adds no movement.
        const float t = static_cast<float>(i) / static_cast<float>(moves);
        dispatcher_.Dispatch({PointerPhase::Drag, kPointerId, *from + screenDelta * t});
    }
    dispatcher_.Dispatch({PointerPhase::Up, kPointerId, *from + screenDelta});
    // Tells that the gesture was sent, not that a drag handler took it.
    return true;
}

std::optional<Vec2> UiAutomation::ScreenCentre(GameObject& node) {
    const RectTransform* rect = node.GetComponent<RectTransform>();
    if (rect == nullptr || !IsVisibleNode(node)) return std::nullopt;
    // A pending layout change would otherwise leave an outdated rectangle, and the tap could miss
    // the node.
    if (Canvas* c = rect->canvas()) c->RebuildIfDirty();
    return rect->screenRect().center();
}

std::optional<std::string> UiAutomation::TextOf(std::string_view path) const {
    const GameObject* node = Find(path);
    if (node == nullptr) return std::nullopt;
    const Text* text = node->GetComponent<Text>();
    // The node's own Text wins, even when its string is empty.
    if (text == nullptr) text = node->GetComponentInChildren<Text>();
    if (text == nullptr) return std::nullopt;
    return text->text();
}

bool UiAutomation::IsVisible(std::string_view path) const {
    const GameObject* node = Find(path);
    return node != nullptr && IsVisibleNode(*node);
}

std::vector<std::string> UiAutomation::VisibleButtons() const {
    std::vector<std::string> out;
    // Without a root the canvases come front to back. A root node is itself not listed, even if it
    // carries a Button.
    for (GameObject* root : Roots()) {
        if (IsVisibleNode(*root)) CollectVisibleButtons(*root, "", out);
    }
    return out;
}

}  // namespace eng::ui
