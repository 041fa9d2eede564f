#pragma once
// Binding a panel class to the widgets of its template by path below the
// panel's root. A missing widget is a content error: logged with its path,
// and the binding is skipped.
#include <string>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace eng::ui {
class Text;
}

namespace wg {

// The node at `path` below `root` (`root` itself for an empty path), or null (logged).
eng::GameObject* FindWidget(const eng::GameObject& root, std::string_view path);
// The text of the Text on the node or the first one below it (a button's label).
void SetTextAt(const eng::GameObject& root, std::string_view path, std::string_view text);
void SetActiveAt(const eng::GameObject& root, std::string_view path, bool active);
// The sprite of the Image at `path`.
void SetSpriteAt(const eng::GameObject& root, std::string_view path, std::string sprite);
void SetInteractableAt(const eng::GameObject& root, std::string_view path, bool interactable);

// Calls `(panel.*method)()` on each click of the Button at `path` until the
// panel is destroyed; hiding it keeps the binding, as panels bind in Awake.
template <class Panel>
void BindClick(Panel& panel, std::string_view path, void (Panel::*method)()) {
    eng::GameObject* node = FindWidget(panel.gameObject(), path);
    auto* button = node != nullptr ? node->GetComponent<eng::ui::Button>() : nullptr;
    if (button == nullptr) return;
    Panel* const self = &panel;
    button->onClick().AddListener(
        panel, [self, method] { (self->*method)(); }, eng::OwnerBound::Span::UntilDestroyed);
}

}  // namespace wg
