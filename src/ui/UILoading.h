#pragma once
// The loading screen: a bar and a percentage of the transition's averaged
// progress, and the time-driven step that keeps it up for at least a second
// of game time.
//
// Template layout: Slider (an eng::ui::Slider), ProgressText.
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace wg {

class LoadProgress;

class UILoading : public eng::Component {
public:
    // Activates and resets the screen.
    void Show();
    void Hide();
    // Shows `progress` (0 to 1) on the bar and as a whole percentage.
    void SetProgress(float progress);
    // The entry driven by time: one second from now it completes.
    void SetLoadProgress(LoadProgress& progress);

    float curProgress() const { return curProgress_; }

protected:
    void Update() override;

private:
    float timeProgress_ = 0.0f;
    bool timeComplete_ = false;
    float curProgress_ = 0.0f;
    eng::Handle<LoadProgress> timeLoadProgress_;
};

}  // namespace wg
