#pragma once
// One step of a scene transition behind the loading screen: its progress
// (0 to 1), whether it has finished, and the delayed step doing its work.
// Some steps finish at once and leave the entry to be completed later.
#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/coro/Coroutine.h"

namespace wg {

class LoadProgress : public eng::Tracked {
public:
    using Step = std::function<eng::Coroutine(LoadProgress&)>;

    LoadProgress(std::string tip, Step step) : tip(std::move(tip)), step_(std::move(step)) {}

    float progress = 0.0f;
    bool isComplete = false;
    std::string tip;  // the step's label, for logs
    std::function<void()> OnProgressChange;
    std::function<void()> OnComplete;

    // Ignored once complete; clamps to [0, 1].
    void SetProgress(float p);
    // Progress 1 and complete; raises OnComplete only (listeners may drop this entry).
    void Complete();
    eng::Coroutine StartStep() { return step_(*this); }

private:
    Step step_;
};

}  // namespace wg
