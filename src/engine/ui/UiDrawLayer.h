#pragma once
// The screens in every drawn frame: the runtime installs one as a screen layer
// of the render system, so while a renderer is installed the visible graphics
// of all canvases (CollectUiDrawList, in UI order) become screen items on top
// of the world — images as sprite quads, slices, fills or flat rectangles,
// texts as text runs with their style and box. Buffers are kept between
// frames.
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/SpriteCatalogue.h"
#include "engine/ui/UiDrawList.h"

namespace eng::ui {

class Canvas;

class UiDrawLayer {
public:
    void Append(render::DrawList& out, const render::SpriteCatalogue& sprites);

private:
    std::vector<Canvas*> canvases_;
    std::vector<UiDrawItem> items_;
};

}  // namespace eng::ui
