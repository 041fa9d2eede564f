#pragma once
// Makes its toggles exclusive: turning one on turns the others off. Without
// `allowSwitchOff` the one that is on stays on when clicked (tabs).
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiReflect.h"

namespace eng::ui {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }

    // The toggle that is on, or nullptr.
    Toggle* ActiveToggle() const;

    ENG_REFLECT_MEMBERS(ToggleGroup, allowSwitchOff)

private:
    friend class Toggle;

    void Add(Toggle& toggle);
    void Remove(const Toggle& toggle);
    // `toggle` went on: every other member goes off, telling its listeners
    // only when `notify`.
    void TurnOthersOff(const Toggle& toggle, bool notify);

    std::vector<Handle<Toggle>> toggles_;
    bool allowSwitchOff_ = false;
};

}  // namespace eng::ui
