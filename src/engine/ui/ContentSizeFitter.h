#pragma once
// Sizes its own element to the element's preferred size (its text, or the
// layout group on the same node) on the chosen axes, keeping the anchors: a
// list's content grows with its items, a label with its text.
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiReflect.h"

namespace eng::ui {

enum class FitMode { Unconstrained = 0, PreferredSize = 1 };

class ContentSizeFitter : public Component {
public:
    FitMode horizontalFit() const { return horizontalFit_; }
    FitMode verticalFit() const { return verticalFit_; }
    void SetHorizontalFit(FitMode mode);
    void SetVerticalFit(FitMode mode);
    bool Fits(int axis) const;

    ENG_REFLECT_MEMBERS(ContentSizeFitter, horizontalFit, verticalFit)

protected:
    void OnEnable() override { MarkLayoutDirtyAt(gameObject()); }
    void OnDisable() override { MarkLayoutDirtyAt(gameObject()); }

private:
    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
};

}  // namespace eng::ui
