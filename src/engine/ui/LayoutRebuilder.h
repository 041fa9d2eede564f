#pragma once
// The layout pass over one subtree. Canvases run it in the late stage of a
// frame in which something changed; code that needs final rectangles at once
// (to scroll to a freshly filled list, or to measure) calls ForceRebuild.
#include "engine/core/Math.h"

namespace eng::ui {

class RectTransform;

class LayoutRebuilder {
public:
    // Lays out `root` and everything active below it, now: rectangles from
    // anchors, then for x and then y the preferred sizes bottom-up and the
    // layout groups and size fitters top-down. `root` keeps its anchors in its
    // parent's last laid-out rectangle; when its canvas has changes still
    // waiting for their pass (a panel created this frame), the whole canvas is
    // laid out instead, so that those ancestors are not stale.
    // Reordering siblings marks nothing dirty: force a rebuild after it.
    static void ForceRebuild(RectTransform& root);

private:
    friend class Canvas;

    static void RebuildSubtree(RectTransform& root);
    static void ComputeTree(RectTransform& node, const Rect& parentRect);
    static void ComputePreferred(RectTransform& node, int axis);
    static void ApplyAxis(RectTransform& node, const Rect& parentRect, int axis);
    static float PreferredOf(const RectTransform& node, int axis);
};

}  // namespace eng::ui
