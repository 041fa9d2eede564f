#pragma once
// Drives the screens the way a player does, for panel tests and the autoplay
// bot. Paths are "/"-separated node names below the root ("Panel/Footer/OkButton");
// without a root they are tried below every enabled canvas, top first. Taps
// and drags go through the runtime's dispatcher from the element's centre, so
// they fail as a player's would: while input is disabled, on a control that is
// not interactable, or on an element covered by another. Unlike a finger they
// also refuse what a player cannot see (inactive, or faded out to alpha 0).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace eng {
class GameObject;
}

namespace eng::ui {

class UIInputDispatcher;

class UiAutomation {
public:
    // Pointer id of automated taps, far from real fingers.
    static constexpr int kPointerId = 9000;

    explicit UiAutomation(GameObject* root = nullptr);

    GameObject* Find(std::string_view path) const;
    // The first node with this name, depth first.
    GameObject* FindByName(std::string_view name) const;

    // True when the click reached the element's press handler.
    bool Click(std::string_view path);
    bool ClickNode(GameObject& node);
    // Presses at the element's centre, moves by `screenDelta` pixels in
    // `steps` equal moves and lifts there. False when the element is missing
    // or not visible.
    bool Drag(std::string_view path, Vec2 screenDelta, int steps = 4);
    // The text of the Text on the node, or of the first active one below it
    // (a button's label); empty when there is none.
    std::optional<std::string> TextOf(std::string_view path) const;
    // Active in the hierarchy and not faded out by transparency groups.
    bool IsVisible(std::string_view path) const;
    // Paths of the visible buttons, in drawing order.
    std::vector<std::string> VisibleButtons() const;

private:
    std::vector<GameObject*> Roots() const;
    // Where a tap on `node` lands, laid out; empty when it has no rectangle or is not visible.
    static std::optional<Vec2> ScreenCentre(GameObject& node);

    UIInputDispatcher& dispatcher_;
    Handle<GameObject> root_;
    bool hasRoot_;
};

// Active in the hierarchy and with a group alpha above 0.
bool IsVisibleNode(const GameObject& node);

}  // namespace eng::ui
