#pragma once
// Transparency and input for a whole subtree: its alpha multiplies down into
// every graphic below, `interactable` false turns the controls below off, and
// `blocksRaycasts` false lets pointers pass through the subtree to what lies
// behind. A panel fading in is a group whose alpha a tween drives.
#include "engine/scene/Component.h"
#include "engine/ui/UiReflect.h"

namespace eng {
class GameObject;
}

namespace eng::ui {

class CanvasGroup : public Component {
public:
    float alpha() const { return alpha_; }
    bool interactable() const { return interactable_; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetAlpha(float alpha);
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

    ENG_REFLECT_MEMBERS(CanvasGroup, alpha, interactable, blocksRaycasts)

protected:
    // Authored values may lie outside the range.
    void Awake() override { SetAlpha(alpha_); }

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

// Over the enabled groups on `node` and its ancestors: the product of their
// alphas, and whether all of them allow interaction.
float EffectiveAlpha(const GameObject& node);
bool GroupsAllowInteraction(const GameObject& node);

}  // namespace eng::ui
