#pragma once
// Lays its element and the children out at its first frame, instead of at the
// end of that frame, for code that reads final rectangles in its own first
// frame (a list that scrolls to its selected item when it opens).
#include "engine/scene/Component.h"
#include "engine/ui/UiReflect.h"

namespace eng::ui {

class ForceRebuildLayout : public Component {
public:
    ENG_REFLECT_EMPTY(ForceRebuildLayout)

protected:
    void Start() override;
};

}  // namespace eng::ui
