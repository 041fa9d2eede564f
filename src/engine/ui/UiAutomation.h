#pragma once
// Drives the screens the way a player does, for panel tests and the autoplay
// bot. Paths are "/"-separated node names below the root ("Panel/Footer/OkButton");
// without a root they are tried below every enabled canvas, top first. A click
// goes through the dispatcher at the element's centre, so it fails as a
// player's tap would: while input is blocked, on a control that is not
// interactable, or on an element covered by another.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"

namespace eng {
class GameObject;
}

namespace eng::ui {

class UIInputDispatcher;

class UiAutomation {
public:
    // Pointer id of automated taps, far from real fingers.
    static constexpr int kPointerId = 9000;

    explicit UiAutomation(UIInputDispatcher& dispatcher, GameObject* root = nullptr);

    GameObject* Find(std::string_view path) const;
    // The first node with this name, depth first.
    GameObject* FindByName(std::string_view name) const;

    // True when the click reached the element's press handler.
    bool Click(std::string_view path);
    bool ClickNode(GameObject& node);
    // The text of the Text on the node, or of the first active one below it
    // (a button's label); empty when there is none.
    std::optional<std::string> TextOf(std::string_view path) const;
    // Active in the hierarchy and not faded out by transparency groups.
    bool IsVisible(std::string_view path) const;
    // Paths of the visible buttons, in drawing order.
    std::vector<std::string> VisibleButtons() const;

private:
    std::vector<GameObject*> Roots() const;

    UIInputDispatcher& dispatcher_;
    Handle<GameObject> root_;
    bool hasRoot_;
};

// Active in the hierarchy and with a group alpha above 0.
bool IsVisibleNode(const GameObject& node);

}  // namespace eng::ui
