/*
 * Lines children up along the main axis and aligns each one separately on the cross axis.
 * Measuring and arranging both take a child's length from ChildSize, so they agree unless
 * force-expand stretches the children.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace eng::ui {

void LinearLayoutGroup::SetSpacing(float spacing) {
    spacing_ = spacing;
    MarkDirty();
}

void LinearLayoutGroup::SetControlChildSize(bool width, bool height) {
    controlChildWidth_ = width;
    controlChildHeight_ = height;
    MarkDirty();
}

void LinearLayoutGroup::SetChildForceExpand(bool width, bool height) {
    childForceExpandWidth_ = width;
    childForceExpandHeight_ = height;
    MarkDirty();
}

// On a controlled axis this relies on preferred sizes already computed for the child in the same
// pass.
float LinearLayoutGroup::ChildSize(const RectTransform& child, int axis) const {
    return Controls(axis) ? AxisOf(child.preferredSize(), axis) : SizeOf(child.rect(), axis);
}

float LinearLayoutGroup::PreferredSize(int axis) const {
    const auto children = LayoutChildren();
    float content = 0.0f;
    for (const RectTransform* child : children) {
        const float size = ChildSize(*child, axis);
        // Children of 30 and 50 need 80 along the main axis but 50 across it.
        content = axis == mainAxis_ ? content + size : std::max(content, size);
    }
    // The size check also keeps the unsigned `size() - 1` from wrapping when there are no
    // children.
    if (axis == mainAxis_ && children.size() > 1) content += spacing_ * static_cast<float>(children.size() - 1);
    return content + padding_.Sum(axis);
}

void LinearLayoutGroup::ArrangeAxis(int axis) {
    const auto children = LayoutChildren();
    if (children.empty()) return;
    const float inner = SizeOf(ownRect().rect(), axis) - padding_.Sum(axis);
    // Force-expand has no effect on an axis whose child size the group does not control.
    const bool expand = Controls(axis) && Expands(axis);

    if (axis != mainAxis_) {
        for (RectTransform* child : children) {
            const float size = expand ? inner : ChildSize(*child, axis);
            PlaceChild(*child, axis, StartOffset(axis, size), size);
        }
        return;
    }

    std::vector<float> sizes;
    sizes.reserve(children.size());
    float content = spacing_ * static_cast<float>(children.size() - 1);
    for (const RectTransform* child : children) {
        sizes.push_back(ChildSize(*child, axis));
        content += sizes.back();
    }
    // Free space is shared equally, not in proportion: sizes 50 and 70 with spacing 10 in 300
    // leave 170, so each grows by 85 to 135 and 155. Content that is too long is not shrunk and
    // runs past the padded area.
    if (expand && content < inner) {
        const float share = (inner - content) / static_cast<float>(children.size());
        for (float& size : sizes) size += share;
        content = inner;
    }
    // After expanding, the content equals the inner size, so the alignment no longer matters and
    // children start right at the padding.
    float offset = StartOffset(axis, content);
    for (std::size_t i = 0; i < children.size(); ++i) {
        PlaceChild(*children[i], axis, offset, sizes[i]);
        offset += sizes[i] + spacing_;
    }
}

}  // namespace eng::ui
