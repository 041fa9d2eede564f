#pragma once
// Base of the controls a player operates (buttons, toggles, sliders): they
// answer pointers only while interactable, active, enabled and under no
// transparency group that turns interaction off.
#include "engine/scene/Component.h"

namespace eng::ui {

class Graphic;

class Selectable : public Component {
public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool IsInteractable() const;

    // The graphic on the control's own node that shows its state, or nullptr.
    Graphic* targetGraphic() const;

protected:
    bool interactable_ = true;
};

}  // namespace eng::ui
