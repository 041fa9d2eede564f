#pragma once
// The base of panels that pay after a rewarded video or a share. A claim asked
// for while an earlier one awaits its answer is ignored, so a second tap never
// plays a second video or pays twice; the reward runs only for a verified
// video (or a share that went through) while the panel is open and not
// closing. A refused video pays nothing and the panel stays for another try.
#include <functional>

#include "ui/UIBase.h"

namespace wg {

class RewardedPanel : public UIBase {
protected:
    // The lobby placement's video; `onReward` may capture the panel.
    void WatchAdThen(std::function<void()> onReward);
    // A message share with the default template; `onShared` likewise.
    void ShareThen(std::function<void()> onShared);
    bool AwaitingAnswer() const { return awaiting_; }

private:
    void Answer(bool rewarded, const std::function<void()>& onReward);

    bool awaiting_ = false;
};

}  // namespace wg
