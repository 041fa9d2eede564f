/*
 * Combines a graphic's own colour, its state tint and the group alpha, walking the ancestors on
 * each call.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace eng::ui {

Color Graphic::DrawColor() const {
    const Color tinted = color_ * stateTint_;
    // Groups scale alpha alone; the tinted red, green and blue stay unmultiplied.
    return tinted.WithAlpha(tinted.a * EffectiveAlpha(gameObject()));
}

RectTransform* Graphic::rectTransform() const { return gameObject().GetComponent<RectTransform>(); }

}  // namespace eng::ui
