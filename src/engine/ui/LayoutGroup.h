#pragma once
// Base of the components that size and place their children. The layout pass
// asks a group, one axis at a time (x first, so that wrapping and grids know
// their width), first for its preferred size from its children's and then to
// place the children inside its own rectangle. Children take part when they
// are active, have a RectTransform and are not marked `ignoreLayout`; a group
// moves them by setting their anchors to its top-left corner.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiReflect.h"

namespace eng::ui {

class RectTransform;

struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    // Before the content on `axis` (left, or top) and in total.
    float Leading(int axis) const { return axis == kAxisX ? left : top; }
    float Sum(int axis) const { return axis == kAxisX ? left + right : top + bottom; }
    bool operator==(const Padding&) const = default;
    ENG_REFLECT(Padding, left, right, top, bottom)
};

class LayoutGroup : public Component {
public:
    const Padding& padding() const { return padding_; }
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetPadding(const Padding& padding);
    void SetChildAlignment(TextAnchor alignment);

    // Layout pass steps; children's preferred sizes are known when they run.
    virtual float PreferredSize(int axis) const = 0;
    virtual void ArrangeAxis(int axis) = 0;

protected:
    void OnEnable() override { MarkDirty(); }
    void OnDisable() override { MarkDirty(); }

    void MarkDirty() const;
    std::vector<RectTransform*> LayoutChildren() const;
    RectTransform& ownRect() const;
    // Places `child` at `offset` from the group's leading edge (left, or top)
    // with `size` on `axis`.
    static void PlaceChild(RectTransform& child, int axis, float offset, float size);
    // The offset of content `contentSize` long inside the padded rectangle.
    float StartOffset(int axis, float contentSize) const;

    Padding padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
};

}  // namespace eng::ui
