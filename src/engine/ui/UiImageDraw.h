#pragma once
// How a screen image becomes draw-list items: a sprite quad (Simple), nine
// quads that keep the sprite's border at its size (Sliced, when the art gives
// a border; otherwise stretched like Simple), or the filled part only
// (Filled: a quad cut from the left or the bottom, or a fan of triangles
// sweeping clockwise from the top). An image without a sprite is the same
// shapes in flat colour.
#include "engine/render/DrawList.h"
#include "engine/render/SpriteCatalogue.h"
#include "engine/ui/UiDrawList.h"

namespace eng::ui {

class Image;

void AppendImage(const Image& image, const UiDrawItem& at, const render::SpriteCatalogue& sprites,
                 render::DrawList& out);

}  // namespace eng::ui
