/*
 * Folds the enabled groups from a node up through its ancestors into one alpha and one interaction
 * flag. Nothing is cached, so a changed group counts at the next call.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"

namespace eng::ui {

void CanvasGroup::SetAlpha(float alpha) { alpha_ = Clamp(alpha, 0.0f, 1.0f); }

float EffectiveAlpha(const GameObject& node) {
    float alpha = 1.0f;
    for (const GameObject* n = &node; n != nullptr; n = n->parent()) {
        for (const CanvasGroup* g : n->GetComponents<CanvasGroup>()) {
            // Half alpha on both a node and its parent gives 0.25.
            if (g->enabled()) alpha *= g->alpha();
        }
    }
    return alpha;
}

bool GroupsAllowInteraction(const GameObject& node) {
    for (const GameObject* n = &node; n != nullptr; n = n->parent()) {
        for (const CanvasGroup* g : n->GetComponents<CanvasGroup>()) {
            if (g->enabled() && !g->interactable()) return false;
        }
    }
    return true;
}

}  // namespace eng::ui
