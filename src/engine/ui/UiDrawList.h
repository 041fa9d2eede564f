#pragma once
// What a renderer draws for the screens, in drawing order: canvases by sorting
// order (the later enabled on top at equal order), then each canvas's tree
// depth first, a parent before its children and earlier siblings before later
// ones — the reverse of the order in which pointers find their target.
// Graphics that are disabled, on inactive nodes or fully transparent are left out.
#include <array>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace eng::ui {

class Graphic;

struct UiDrawItem {
    // An Image (sprite, fill) or a Text (lines, alignment); draw it in DrawColor().
    const Graphic* graphic = nullptr;
    // The element's corners in screen pixels (origin bottom-left): bottom-left,
    // top-left, top-right, bottom-right; rotation and scale included.
    std::array<Vec2, 4> corners{};
    // Screen pixels outside this rectangle stay undrawn (the RectMasks above).
    std::optional<Rect> clip;
    int sortingOrder = 0;  // of the canvas
};

class Canvas;

// Lays out dirty canvases first.
std::vector<UiDrawItem> CollectUiDrawList();
// One canvas's items appended to `out`, laid out first if dirty.
void AppendCanvasDrawItems(Canvas& canvas, std::vector<UiDrawItem>& out);

}  // namespace eng::ui
