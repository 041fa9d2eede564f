/*
 * Holds handles to the member toggles, which enter and leave through Toggle::SetGroup, and calls
 * back into them so that one going on puts out the rest.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

namespace eng::ui {

Toggle* ToggleGroup::ActiveToggle() const {
    for (const Handle<Toggle>& h : toggles_) {
        if (Toggle* t = h.Get(); t != nullptr && t->isOn()) return t;
    }
    return nullptr;
}

void ToggleGroup::Add(Toggle& toggle) { toggles_.emplace_back(&toggle); }

void ToggleGroup::Remove(const Toggle& toggle) {
    // Handles of dead toggles are dropped in the same pass.
    std::erase_if(toggles_, [&toggle](const Handle<Toggle>& h) { return h.Get() == &toggle || !h.IsAlive(); });
}

void ToggleGroup::TurnOthersOff(const Toggle& toggle, bool notify) {
    // A copy: listeners of the toggles going off may leave or join the group.
    const std::vector<Handle<Toggle>> members = toggles_;
    for (const Handle<Toggle>& h : members) {
        Toggle* t = h.Get();
        // A listener may destroy a later member, so each handle is resolved only at its turn.
        if (t == nullptr || t == &toggle) continue;
        if (notify) {
            t->SetIsOn(false);
        } else {
            t->SetIsOnWithoutNotify(false);
        }
    }
}

}  // namespace eng::ui
