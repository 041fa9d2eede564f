/*
 * State changes run through Apply, which updates the checkmark, has the group turn its other
 * members off and tells this toggle's own listeners last. Awake joins a group first and then syncs
 * the checkmark, because no state change may have done so yet.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ToggleGroup.h"

namespace eng::ui {

void Toggle::Awake() {
    if (groupInParent_) {
        for (GameObject* p = gameObject().parent(); p != nullptr; p = p->parent()) {
            if (auto* g = p->GetComponent<ToggleGroup>()) {
                SetGroup(g);
                break;
            }
        }
    }
    ShowCheckmark();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) old->Remove(*this);
    group_ = group;
    if (group == nullptr) return;
    group->Add(*this);
    // A toggle that joins while on wins: members already on go off, and their listeners are told.
    if (isOn_) group->TurnOthersOff(*this, /*notify=*/true);
}

void Toggle::SetCheckmark(std::string path) {
    checkmark_ = std::move(path);
    ShowCheckmark();
}

void Toggle::SetIsOn(bool on) { Apply(on, /*notify=*/true); }

void Toggle::SetIsOnWithoutNotify(bool on) { Apply(on, /*notify=*/false); }

void Toggle::Apply(bool on, bool notify) {
    // Group calls on members that are already off end here, so their listeners hear nothing.
    if (on == isOn_) return;
    isOn_ = on;
    ShowCheckmark();
    // Even a silent change keeps the group exclusive: one tab on, whoever set it.
    if (on) {
        if (ToggleGroup* g = group_.Get()) g->TurnOthersOff(*this, notify);
    }
    if (notify) onValueChanged_.Invoke(on);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable()) return;
    const ToggleGroup* g = group_.Get();
    // Without allowSwitchOff a click on the lit tab does nothing, though code can still turn it
    // off through SetIsOn.
    if (isOn_ && g != nullptr && !g->allowSwitchOff()) return;
    SetIsOn(!isOn_);
}

void Toggle::ShowCheckmark() {
    if (checkmark_.empty()) return;
    if (GameObject* mark = gameObject().Find(checkmark_)) {
        mark->SetActive(isOn_);
    } else {
        Log::Warning("开关缺少勾选标记 {} {}", gameObject().name(), checkmark_);
    }
}

}  // namespace eng::ui
