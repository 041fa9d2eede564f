/*
 * Holds a fit mode per axis for the layout pass to query. A changed mode resizes nothing by
 * itself; it marks the layout dirty and the next pass applies it.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Axis.h"
#include "engine/ui/RectTransform.h"

namespace eng::ui {

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    horizontalFit_ = mode;
    MarkLayoutDirtyAt(gameObject());
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    verticalFit_ = mode;
    MarkLayoutDirtyAt(gameObject());
}

bool ContentSizeFitter::Fits(int axis) const {
    return (axis == kAxisX ? horizontalFit_ : verticalFit_) == FitMode::PreferredSize;
}

}  // namespace eng::ui
