/*
 * Forces a layout rebuild from its node's RectTransform in Start, and does nothing when there is
 * none.
 */
#include "engine/ui/ForceRebuildLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace eng::ui {

void ForceRebuildLayout::Start() {
    if (RectTransform* rect = gameObject().GetComponent<RectTransform>()) LayoutRebuilder::ForceRebuild(*rect);
}

}  // namespace eng::ui
