/*
 * Stores the size overrides and the ignore flag. Each setter marks the layout dirty, since the
 * values take effect only when a layout pass reads them.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Axis.h"
#include "engine/ui/RectTransform.h"

namespace eng::ui {

void LayoutElement::SetPreferredWidth(float width) {
    preferredWidth_ = width;
    MarkLayoutDirtyAt(gameObject());
}

void LayoutElement::SetPreferredHeight(float height) {
    preferredHeight_ = height;
    MarkLayoutDirtyAt(gameObject());
}

void LayoutElement::SetIgnoreLayout(bool ignore) {
    ignoreLayout_ = ignore;
    MarkLayoutDirtyAt(gameObject());
}

// Zero counts as a set size in the layout pass; a negative value falls through to the content.
float LayoutElement::PreferredOn(int axis) const { return axis == kAxisX ? preferredWidth_ : preferredHeight_; }

}  // namespace eng::ui
