#pragma once
// The milestone bar over a group of cumulative tasks (authored ids, in order of
// their goals). It fills towards the group's progress at one full bar per
// `moveTime` seconds: when the last task counts battle time, the share of the
// group's tasks reached; otherwise the last task's count over its goal.
// With n segment images, segment i shows clamp01((progress − i/n) × n).
//
// Template layout: Title, Segments (its children are the segments, filled
// images), Items (holds the inactive milestone template Items/ItemTemplate, a
// CumulativeRewardItem; one milestone is made per task, in order; a read-only
// bar's template also holds the Ready mark).
#include <string>
#include <vector>

#include "engine/json/Reflect.h"
#include "engine/scene/Component.h"

namespace wg {

class CumulativeRewardBar : public eng::Component {
public:
    static constexpr float kMinMoveTime = 0.01f;

    std::vector<std::string> taskIds;  // authored
    float moveTime = 0.5f;             // authored: seconds for a full bar

    // Makes the milestones; once, when every config record has loaded. The
    // milestones of a bar that is not clickable claim nothing.
    void Build(bool clickable = true);
    float progress() const { return progress_; }
    float targetProgress() const { return target_; }

    ENG_REFLECT(CumulativeRewardBar, taskIds, moveTime)

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void RefreshTarget();
    void Listen(bool on);
    void ApplyFill();

    float progress_ = 0.0f;
    float target_ = 0.0f;
    bool built_ = false;
    bool listening_ = false;
};

}  // namespace wg
