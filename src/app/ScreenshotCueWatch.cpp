#include "app/ScreenshotCueWatch.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/UiAutomation.h"
#include "ui/LoadSceneManager.h"
#include "ui/UILoading.h"

namespace wg::app {
namespace {

// A panel opened behind the loading screen is open but not yet seen.
bool LoadingScreenUp() {
    const LoadSceneManager* flow = LoadSceneManager::Instance();
    const UILoading* loading = flow != nullptr ? flow->loading() : nullptr;
    return loading != nullptr && eng::ui::IsVisibleNode(loading->gameObject());
}

}  // namespace

bool ScreenshotCueWatch::Due() {
    shown_ = !LoadingScreenUp() && eng::ui::UiAutomation().IsVisible(cue_.element) ? shown_ + 1 : 0;
    longest_ = std::max(longest_, shown_);
    // Visible before this frame `shown_` times: drawn in that many frames already.
    return shown_ > 0 && shown_ >= cue_.frames;
}

}  // namespace wg::app
