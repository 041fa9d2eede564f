#pragma once
// An on/off control: a click flips it (within a group, see ToggleGroup). The
// node at `checkmark` (a path below the toggle) is shown while it is on. With
// `groupInParent` it joins the ToggleGroup on its nearest ancestor when it
// wakes, so a row of tabs is authored without references.
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiReflect.h"

namespace eng::ui {

class ToggleGroup;

class Toggle : public Selectable, public IPointerPressHandler {
public:
    bool isOn() const { return isOn_; }
    // Changes the state and tells the listeners (and the group) when it changed.
    void SetIsOn(bool on);
    // Changes the state silently (restoring a saved choice).
    void SetIsOnWithoutNotify(bool on);
    UiEvent<bool>& onValueChanged() { return onValueChanged_; }
    const std::string& checkmark() const { return checkmark_; }
    void SetCheckmark(std::string path);

    ToggleGroup* group() const { return group_.Get(); }
    // nullptr leaves the group.
    void SetGroup(ToggleGroup* group);

    void OnPointerDown(const PointerEventData&) override {}
    void OnPointerUp(const PointerEventData&) override {}
    void OnPointerClick(const PointerEventData& data) override;

    ENG_REFLECT_MEMBERS(Toggle, interactable, isOn, checkmark, groupInParent)

protected:
    void Awake() override;
    void OnDestroy() override { SetGroup(nullptr); }

private:
    void Apply(bool on, bool notify);
    void ShowCheckmark();

    bool isOn_ = false;
    std::string checkmark_;
    bool groupInParent_ = false;
    Handle<ToggleGroup> group_;
    UiEvent<bool> onValueChanged_;
};

}  // namespace eng::ui
