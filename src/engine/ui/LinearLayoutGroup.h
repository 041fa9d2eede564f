#pragma once
// Children in one row (horizontal) or one column (vertical), `spacing` apart.
// On an axis whose child size the group controls, each child gets its
// preferred size; with force-expand, the main axis shares out the free space
// equally and the cross axis fills the padded rectangle. On an axis it does
// not control, a child keeps its own size. Content shorter than the group is
// placed by the child alignment.
#include "engine/ui/LayoutGroup.h"

namespace eng::ui {

class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    bool controlChildWidth() const { return controlChildWidth_; }
    bool controlChildHeight() const { return controlChildHeight_; }
    bool childForceExpandWidth() const { return childForceExpandWidth_; }
    bool childForceExpandHeight() const { return childForceExpandHeight_; }
    void SetSpacing(float spacing);
    void SetControlChildSize(bool width, bool height);
    void SetChildForceExpand(bool width, bool height);

    float PreferredSize(int axis) const override;
    void ArrangeAxis(int axis) override;

protected:
    explicit LinearLayoutGroup(int mainAxis) : mainAxis_(mainAxis) {}

    float spacing_ = 0.0f;
    bool controlChildWidth_ = false;
    bool controlChildHeight_ = false;
    bool childForceExpandWidth_ = false;
    bool childForceExpandHeight_ = false;

private:
    bool Controls(int axis) const { return axis == kAxisX ? controlChildWidth_ : controlChildHeight_; }
    bool Expands(int axis) const { return axis == kAxisX ? childForceExpandWidth_ : childForceExpandHeight_; }
    float ChildSize(const RectTransform& child, int axis) const;

    int mainAxis_;
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(kAxisY) {}
    ENG_REFLECT_MEMBERS(VerticalLayoutGroup, padding, childAlignment, spacing, controlChildWidth, controlChildHeight,
                        childForceExpandWidth, childForceExpandHeight)
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(kAxisX) {}
    ENG_REFLECT_MEMBERS(HorizontalLayoutGroup, padding, childAlignment, spacing, controlChildWidth, controlChildHeight,
                        childForceExpandWidth, childForceExpandHeight)
};

}  // namespace eng::ui
