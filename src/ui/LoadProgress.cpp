#include "ui/LoadProgress.h"

#include <algorithm>

namespace wg {

void LoadProgress::SetProgress(float p) {
    if (isComplete) return;
    progress = std::clamp(p, 0.0f, 1.0f);
    if (OnProgressChange) OnProgressChange();
}

void LoadProgress::Complete() {
    progress = 1.0f;
    isComplete = true;
    // A copy: the listener may destroy this entry while it runs.
    if (auto onComplete = OnComplete) onComplete();
}

}  // namespace wg
