/*
 * Works out on each call whether a control may react, keeping no result here that would need
 * refreshing when a node changes.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace eng::ui {

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && GroupsAllowInteraction(gameObject());
}

Graphic* Selectable::targetGraphic() const { return gameObject().GetComponent<Graphic>(); }

}  // namespace eng::ui
