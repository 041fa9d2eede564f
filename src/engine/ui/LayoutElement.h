#pragma once
// Overrides the size a layout group gives an element, or takes it out of the
// group's layout altogether (a badge placed by hand over a list item).
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiReflect.h"

namespace eng::ui {

class LayoutElement : public Component {
public:
    // Negative: not set, the element's content decides.
    float preferredWidth() const { return preferredWidth_; }
    float preferredHeight() const { return preferredHeight_; }
    bool ignoreLayout() const { return ignoreLayout_; }
    void SetPreferredWidth(float width);
    void SetPreferredHeight(float height);
    void SetIgnoreLayout(bool ignore);
    // The set preferred size on `axis`, or a negative number.
    float PreferredOn(int axis) const;

    ENG_REFLECT_MEMBERS(LayoutElement, preferredWidth, preferredHeight, ignoreLayout)

protected:
    void OnEnable() override { MarkLayoutDirtyAt(gameObject()); }
    void OnDisable() override { MarkLayoutDirtyAt(gameObject()); }

private:
    float preferredWidth_ = -1.0f;
    float preferredHeight_ = -1.0f;
    bool ignoreLayout_ = false;
};

}  // namespace eng::ui
