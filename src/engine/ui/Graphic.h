#pragma once
// Base of the widgets a renderer draws (images, texts). A graphic draws into
// its node's RectTransform and, when `raycastTarget` is set, is what pointer
// input hits; the hit then goes to the nearest handler up the tree.
#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace eng::ui {

class RectTransform;

class Graphic : public Component {
public:
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    // A multiplier the owning control sets for its state (a held button
    // darkens); not authored.
    Color stateTint() const { return stateTint_; }
    void SetStateTint(Color tint) { stateTint_ = tint; }

    // What to draw with: colour times state tint, alpha times the alpha of
    // the transparency groups above.
    Color DrawColor() const;
    // The node's RectTransform, or nullptr (then nothing is drawn or hit).
    RectTransform* rectTransform() const;

protected:
    explicit Graphic(bool raycastTarget) : raycastTarget_(raycastTarget) {}

    Color color_ = Color::White();
    bool raycastTarget_;

private:
    Color stateTint_ = Color::White();
};

}  // namespace eng::ui
