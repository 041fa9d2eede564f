/*
 * Path-based helpers for changing a widget below a root. They all look the node up through
 * FindWidget, which logs a missing one, so the callers just return and a broken template does not
 * stop the panel.
 */
#include "ui/PanelWidgets.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace wg {

eng::GameObject* FindWidget(const eng::GameObject& root, std::string_view path) {
    // An empty path means the root itself.
    eng::GameObject* node = path.empty() ? const_cast<eng::GameObject*>(&root) : root.Find(path);
    if (node == nullptr) eng::Log::Error("面板缺少控件: {}/{}", root.name(), path);
    return node;
}

void SetTextAt(const eng::GameObject& root, std::string_view path, std::string_view text) {
    eng::GameObject* node = FindWidget(root, path);
    if (node == nullptr) return;
    // The label may sit on the node or below it, and inactive ones count, so a hidden widget can
    // be filled before it is shown.
    auto* label = node->GetComponentInChildren<eng::ui::Text>(/*includeInactive=*/true);
    if (label == nullptr) {
        eng::Log::Error("面板控件缺少Text: {}/{}", root.name(), path);
        return;
    }
    label->SetText(text);
}

void SetActiveAt(const eng::GameObject& root, std::string_view path, bool active) {
    if (eng::GameObject* node = FindWidget(root, path)) node->SetActive(active);
}

void SetSpriteAt(const eng::GameObject& root, std::string_view path, std::string sprite) {
    eng::GameObject* node = FindWidget(root, path);
    auto* image = node != nullptr ? node->GetComponent<eng::ui::Image>() : nullptr;
    if (image == nullptr) {
        // A missing node was already logged by FindWidget; only a missing Image is reported here.
        if (node != nullptr) eng::Log::Error("面板控件缺少Image: {}/{}", root.name(), path);
        return;
    }
    image->SetSprite(std::move(sprite));
}

void SetInteractableAt(const eng::GameObject& root, std::string_view path, bool interactable) {
    eng::GameObject* node = FindWidget(root, path);
    auto* button = node != nullptr ? node->GetComponent<eng::ui::Button>() : nullptr;
    if (button != nullptr) button->SetInteractable(interactable);
}

}  // namespace wg
