/*
 * Draws the loading screen and feeds elapsed game time into one armed LoadProgress entry. Show has
 * to come before SetLoadProgress, because it zeroes the clock and drops the entry. Update then
 * adds each frame's delta, while SetProgress only draws the value it is handed.
 */
#include "ui/UILoading.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "ui/LoadProgress.h"
#include "ui/PanelWidgets.h"

namespace wg {

void UILoading::Show() {
    gameObject().SetActive(true);
    timeProgress_ = 0.0f;
    timeComplete_ = false;
    timeLoadProgress_ = {};
    SetProgress(0.0f);
}

void UILoading::Hide() { gameObject().SetActive(false); }

void UILoading::SetProgress(float progress) {
    curProgress_ = progress;
    if (eng::GameObject* bar = FindWidget(gameObject(), "Slider"))
        if (auto* slider = bar->GetComponent<eng::ui::Slider>()) slider->SetNormalizedValue(progress);
    // Rounding down shows 0.996 as 99%, not 100%.
    SetTextAt(gameObject(), "ProgressText", fmt::format("{}%", static_cast<int>(std::floor(progress * 100.0f))));
}

void UILoading::SetLoadProgress(LoadProgress& progress) {
    timeLoadProgress_ = eng::Handle<LoadProgress>(progress);
    timeComplete_ = false;
}

void UILoading::Update() {
    LoadProgress* entry = timeLoadProgress_.Get();
    if (entry == nullptr || timeComplete_) return;
    timeProgress_ += eng::Runtime::Get().time().deltaTime();
    entry->SetProgress(timeProgress_);
    if (timeProgress_ < 1.0f) return;
    timeProgress_ = 1.0f;
    // The screen's own state is settled before Complete, so a Show or SetLoadProgress made from
    // inside that call is not overwritten.
    timeComplete_ = true;
    timeLoadProgress_ = {};
    entry->Complete();
}

}  // namespace wg
