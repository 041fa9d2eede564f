/*
 * Makes one milestone per task id and moves the shown progress towards a target a little each
 * frame. Build must run first; until then OnEnable does nothing. Task updates only recompute the
 * target and the title, while Update moves the progress and redraws the segments.
 */
#include "ui/tasks/CumulativeRewardBar.h"

#include <algorithm>

#include "engine/assets/Template.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "meta/TaskManager.h"
#include "ui/PanelWidgets.h"
#include "ui/tasks/TaskRow.h"
#include "ui/tasks/TaskTexts.h"
#include "ui/tasks/TaskUpdates.h"

namespace wg {

void CumulativeRewardBar::Build(bool clickable) {
    if (built_) return;
    built_ = true;
    eng::GameObject* items = FindWidget(gameObject(), "Items");
    eng::GameObject* source = FindWidget(gameObject(), "Items/ItemTemplate");
    if (items != nullptr && source != nullptr) {
        source->SetActive(false);
        for (const std::string& id : taskIds) {
            eng::GameObject& made = eng::Instantiate(*source, items);
            if (auto* item = made.GetComponent<CumulativeRewardItem>()) {
                // Must come before Init, whose refresh already decides between the claim button
                // and the Ready mark.
                item->SetClickable(clickable);
                item->Init(id);
            }
            made.SetActive(true);
        }
    }
    // OnEnable returned early while the bar was unbuilt, so an active bar has to start listening
    // here.
    Listen(isActiveAndEnabled());
    RefreshTarget();
    ApplyFill();  // empty, then filling up to the progress
}

void CumulativeRewardBar::OnEnable() {
    if (!built_) return;
    Listen(true);
    RefreshTarget();
}

void CumulativeRewardBar::OnDisable() { Listen(false); }

void CumulativeRewardBar::Listen(bool on) {
    // Comparing with the current state keeps the listener registered at most once, however often
    // Build and OnEnable ask for it.
    if (TaskManager::Instance() == nullptr || on == listening_) return;
    listening_ = on;
    ListenTaskUpdates(this, &CumulativeRewardBar::RefreshTarget, taskIds, on);
}

void CumulativeRewardBar::RefreshTarget() {
    const TaskManager* tasks = TaskManager::Instance();
    if (tasks == nullptr || taskIds.empty()) return;
    const TaskData* last = tasks->GetTaskData(taskIds.back());
    const TaskConfig* lastConfig = tasks->GetTaskConfig(taskIds.back());
    if (last == nullptr || lastConfig == nullptr) return;
    if (lastConfig->condition == TaskCondition::LifeTime) {
        // Claimed tasks count as reached too: with four tasks, one claimed and one complete, the
        // target is 0.5.
        int reached = 0;
        for (const std::string& id : taskIds) {
            const TaskData* data = tasks->GetTaskData(id);
            reached += data != nullptr && data->state != TaskState::UnComplete ? 1 : 0;
        }
        target_ = static_cast<float>(reached) / static_cast<float>(taskIds.size());
    } else {
        target_ = TaskTexts::ProgressRatio(*lastConfig, *last);
    }
    SetTextAt(gameObject(), "Title", TaskTexts::Progress(*lastConfig, *last));
}

void CumulativeRewardBar::Update() {
    if (progress_ == target_) return;
    // Unscaled time keeps the bar moving when game time is slowed or stopped, and the lower bound
    // avoids a division by zero. With moveTime 0.5 a frame of 0.02 s moves the bar by 0.04.
    const float step = eng::Runtime::Get().time().unscaledDeltaTime() / std::max(moveTime, kMinMoveTime);
    // Clamping to the target makes the progress land on it exactly, which the equality test above
    // needs to stop the updates.
    progress_ = progress_ < target_ ? std::min(target_, progress_ + step) : std::max(target_, progress_ - step);
    ApplyFill();
}

void CumulativeRewardBar::ApplyFill() {
    eng::GameObject* segments = FindWidget(gameObject(), "Segments");
    if (segments == nullptr || segments->children().empty()) return;
    const float n = static_cast<float>(segments->children().size());
    float i = 0.0f;
    for (const auto& segment : segments->children()) {
        // With four segments and progress 0.6, the first two are full, the third shows (0.6 − 0.5)
        // × 4 = 0.4 and the last is empty.
        if (auto* image = segment->GetComponent<eng::ui::Image>())
            image->SetFillAmount(std::clamp((progress_ - i / n) * n, 0.0f, 1.0f));
        i += 1.0f;
    }
}

}  // namespace wg
