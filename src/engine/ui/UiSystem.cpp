/*
 * Keeps canvases as handles in the order they were added and sorts them anew on each request, so a
 * changed sortingOrder takes effect without any notice. It also picks the text metrics in force
 * and turns the reported screen into a change event.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/ui/Canvas.h"

namespace eng::ui {

void UiSystem::AddCanvas(Canvas& canvas) { canvases_.emplace_back(&canvas); }

void UiSystem::RemoveCanvas(const Canvas& canvas) {
    // Handles that have died are swept out in the same pass.
    std::erase_if(canvases_, [&canvas](const Handle<Canvas>& h) { return h.Get() == &canvas || !h.IsAlive(); });
}

std::vector<Canvas*> UiSystem::BackToFront() const {
    std::vector<Canvas*> out;
    BackToFront(out);
    return out;
}

void UiSystem::BackToFront(std::vector<Canvas*>& out) const {
    out.clear();
    // Insertion keeps equal orders in enabling order without stable_sort's buffer; canvases are few.
    for (const Handle<Canvas>& h : canvases_) {
        Canvas* c = h.Get();
        if (c == nullptr) continue;
        // With orders 0, 5 in place, a further 0 steps past the 5 and stops at its equal, giving
        // 0, 0, 5 with the newcomer second.
        auto at = out.end();
        while (at != out.begin() && (*(at - 1))->sortingOrder() > c->sortingOrder()) --at;
        out.insert(at, c);
    }
}

std::vector<Canvas*> UiSystem::FrontToBack() const {
    std::vector<Canvas*> out = BackToFront();
    std::reverse(out.begin(), out.end());
    return out;
}

const IGlyphMetrics& UiSystem::textMetrics() const {
    return metrics_ != nullptr ? *metrics_ : static_cast<const IGlyphMetrics&>(fixedAdvance_);
}

void UiSystem::CheckScreen(Vec2 screenSize, Rect safeArea) {
    // The first call has nothing to compare with and just stores the screen.
    const bool changed = screen_.has_value() && (screen_->size != screenSize || screen_->safeArea != safeArea);
    screen_ = Screen{screenSize, safeArea};
    if (changed) screenChanged_.Invoke();
}

}  // namespace eng::ui
