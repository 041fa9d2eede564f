#pragma once
// Clips the subtree to this element's rectangle: the renderer draws nothing of
// it outside, and pointers outside hit nothing in it (a scroll view's viewport).
#include "engine/scene/Component.h"
#include "engine/ui/UiReflect.h"

namespace eng::ui {

class RectMask : public Component {
public:
    ENG_REFLECT_EMPTY(RectMask)
};

}  // namespace eng::ui
