/*
 * Rebuilds the frame's list of visible graphics and translates each into draw commands by its
 * concrete type. Canvases go back to front and items keep their collected order, so later ones
 * land on top.
 */
#include "engine/ui/UiDrawLayer.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImageDraw.h"
#include "engine/ui/UiSystem.h"

namespace eng::ui {
namespace {

void AppendText(const Text& text, const UiDrawItem& at, render::DrawList& out) {
    const RectTransform* rect = text.rectTransform();
    if (text.text().empty() || rect == nullptr) return;
    TextDrawStyle look;
    look.color = text.DrawColor();
    look.outlineWidth = text.outlineWidth();
    // The outline fades with its text when a panel's group fades.
    const Color outline = text.outlineColor();
    // A 0.8 outline under a group alpha of 0.5 is drawn at 0.4.
    look.outlineColor = outline.WithAlpha(outline.a * EffectiveAlpha(text.gameObject()));
    // Lines are laid out in the element's own size, while the corners place the result on screen.
    const Rect box = rect->rect();
    out.AddText(text.text(), text.LayoutStyle(), look, {box.width, box.height}, at.corners, at.clip);
}

}  // namespace

void UiDrawLayer::Append(render::DrawList& out, const render::SpriteCatalogue& sprites) {
    Runtime::Get().ui().BackToFront(canvases_);
    // Clearing keeps the capacity for the next frame and drops last frame's graphic pointers,
    // which may no longer be valid.
    items_.clear();
    for (Canvas* canvas : canvases_) AppendCanvasDrawItems(*canvas, items_);
    // A graphic of some other type matches no branch and adds nothing.
    for (const UiDrawItem& item : items_) {
        if (const auto* image = dynamic_cast<const Image*>(item.graphic)) {
            AppendImage(*image, item, sprites, out);
        } else if (const auto* text = dynamic_cast<const Text*>(item.graphic)) {
            AppendText(*text, item, out);
        } else if (const auto* picture = dynamic_cast<const RawImage*>(item.graphic)) {
            picture->AppendTo(out, item.corners, item.clip);
        }
    }
}

}  // namespace eng::ui
