#pragma once
// Which element a pointer hits: over the enabled canvases top first, the last
// drawn element (later siblings over earlier ones, children over their parent)
// whose rectangle contains the point and that has an enabled graphic marked as
// a raycast target. Subtrees under a transparency group that does not block
// raycasts are passed through; a RectMask hides the parts of its subtree
// outside its rectangle.
#include "engine/core/Math.h"

namespace eng {
class GameObject;
}

namespace eng::ui {

// The hit element, or nullptr. Lays out dirty canvases first.
GameObject* RaycastTopmost(Vec2 screenPoint);

}  // namespace eng::ui
