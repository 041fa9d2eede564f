/*
 * Shows one task and keeps it current: the base row writes the texts and the claimed mark, then
 * lets the subclass decide on the button. Init binds the row to a task id, and each update on that
 * task's channel runs Refresh again while the row is enabled. Taps go through OnButton to the
 * claim call that fits the kind of row, or to an invitation. A row without an id neither listens
 * nor draws, so enabling it before Init is harmless.
 */
#include "ui/tasks/TaskRow.h"

#include "engine/scene/GameObject.h"
#include "meta/TaskClaims.h"
#include "meta/TaskManager.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/share/PlatformShareManager.h"
#include "ui/PanelWidgets.h"
#include "ui/tasks/TaskTexts.h"
#include "ui/tasks/TaskUpdates.h"

namespace wg {

void TaskRow::Awake() { BindClick(*this, "Btn", &TaskRow::OnButtonTap); }

void TaskRow::Init(std::string taskId) {
    // Must run before the id changes, because Listen removes the listener from the channel of the
    // current taskId_.
    Listen(false);
    taskId_ = std::move(taskId);
    gameObject().SetName("Task_" + taskId_);
    // A row that is already active gets no further OnEnable, so it subscribes here; an inactive
    // one subscribes when it is enabled.
    if (isActiveAndEnabled()) Listen(true);
    Refresh();
}

void TaskRow::OnEnable() {
    Listen(true);
    // Updates that came while the row was disabled were not heard, so the state is read afresh.
    Refresh();
}

void TaskRow::OnDisable() { Listen(false); }

void TaskRow::Listen(bool on) {
    if (TaskManager::Instance() == nullptr || taskId_.empty() || on == listening_) return;
    listening_ = on;
    ListenTaskUpdates(this, &TaskRow::Refresh, {taskId_}, on);
}

void TaskRow::Refresh() {
    const TaskManager* tasks = TaskManager::Instance();
    if (tasks == nullptr || taskId_.empty()) return;
    const TaskData* data = tasks->GetTaskData(taskId_);
    const TaskConfig* config = tasks->GetTaskConfig(taskId_);
    if (data == nullptr || config == nullptr) return;
    SetTextAt(gameObject(), "Desc", ShownDesc(*config, *data));
    SetTextAt(gameObject(), "Reward", TaskTexts::RewardText(ShownReward(*config, *data)));
    SetActiveAt(gameObject(), "Claimed", data->state == TaskState::Received);
    RefreshButton(*config, *data);
}

std::string TaskRow::ShownDesc(const TaskConfig& config, const TaskData& data) const {
    return TaskTexts::Progress(config, data);
}

// A milestone shows just its goal number, since the bar's title carries the progress text.
std::string CumulativeRewardItem::ShownDesc(const TaskConfig& config, const TaskData& /*data*/) const {
    return std::to_string(TaskTexts::Target(config));
}

void TaskRow::SetButton(bool shown, std::string label) {
    SetActiveAt(gameObject(), "Btn", shown);
    // An empty label leaves the text in the template untouched, which the milestones rely on.
    if (shown && !label.empty()) SetTextAt(gameObject(), "Btn", std::move(label));
}

void TaskBox::RefreshButton(const TaskConfig& /*config*/, const TaskData& data) {
    SetButton(data.state == TaskState::Complete, "领取");
}

void TaskBox::OnButton() { TaskClaims::ClaimAchievement(taskId()); }

void AcBox::RefreshButton(const TaskConfig& config, const TaskData& data) {
    if (data.state == TaskState::Complete) {
        SetButton(true, "领取");
        return;
    }
    // The follow and subscribe tasks have nothing to tap: no report completes them.
    SetButton(data.state == TaskState::UnComplete && config.extraOperation == TaskExtraOperation::Invite, "邀请");
}

// One button serves both claiming and inviting, so the task's state is read again at the tap to
// choose between them. A claimed task does neither.
void AcBox::OnButton() {
    const TaskManager* tasks = TaskManager::Instance();
    const TaskData* data = tasks != nullptr ? tasks->GetTaskData(taskId()) : nullptr;
    if (data == nullptr) return;
    if (data->state == TaskState::Complete) {
        TaskClaims::ClaimActivity(taskId());
        return;
    }
    const TaskConfig* config = tasks->GetTaskConfig(taskId());
    if (data->state == TaskState::UnComplete && config != nullptr &&
        config->extraOperation == TaskExtraOperation::Invite)
        Invite();
}

void AcBox::Invite() {
    PlatformShareManager* share = PlatformShareManager::Instance();
    if (share == nullptr) return;
    // Only the first callback records an invitation and reports the share; the other two outcomes
    // leave the task's count alone.
    share->ShareMsgByTemplateId(
        share->templateIds().shareFriend,
        [] {
            if (TaskManager* tasks = TaskManager::Instance()) tasks->RecordTask(TaskCondition::InviteCount, 1);
            if (AnalyticsManager* analytics = AnalyticsManager::Instance())
                analytics->ReportShare("Friend", "活动页邀请好友");
        },
        [] {}, [] {});
}

void CumulativeRewardItem::RefreshButton(const TaskConfig& /*config*/, const TaskData& data) {
    const bool complete = data.state == TaskState::Complete;
    SetButton(complete && clickable_);
    // Only a read-only bar's template holds the Ready mark, so clickable milestones do not look
    // for it.
    if (!clickable_) SetActiveAt(gameObject(), "Ready", complete);
    SetActiveAt(gameObject(), "Locked", data.state == TaskState::UnComplete);
}

void CumulativeRewardItem::OnButton() { TaskClaims::ClaimCumulative(taskId()); }

}  // namespace wg
