#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/ui/Canvas.h"

namespace eng::ui {

void UiSystem::AddCanvas(Canvas& canvas) { canvases_.emplace_back(&canvas); }

void UiSystem::RemoveCanvas(const Canvas& canvas) {
    std::erase_if(canvases_, [&canvas](const Handle<Canvas>& h) { return h.Get() == &canvas || !h.IsAlive(); });
}

std::vector<Canvas*> UiSystem::BackToFront() const {
    std::vector<Canvas*> out;
    for (const Handle<Canvas>& h : canvases_) {
        if (Canvas* c = h.Get()) out.push_back(c);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    return out;
}

std::vector<Canvas*> UiSystem::FrontToBack() const {
    std::vector<Canvas*> out = BackToFront();
    std::reverse(out.begin(), out.end());
    return out;
}

const IGlyphMetrics& UiSystem::textMetrics() const {
    return metrics_ != nullptr ? *metrics_ : static_cast<const IGlyphMetrics&>(fixedAdvance_);
}

}  // namespace eng::ui
