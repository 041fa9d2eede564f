/*
 * Fills the achievement list once the configs are loaded and keeps a header with the number of
 * achievements reached. The rows follow their own tasks; this page listens to the same channels
 * only for the header.
 */
#include "ui/tasks/UITask.h"

#include <string>
#include <vector>

#include "engine/text/CsFormat.h"
#include "framework/IPanelOpener.h"
#include "meta/OneDayTab.h"
#include "meta/TaskManager.h"
#include "ui/ConfigReady.h"
#include "ui/DingMsgItem.h"
#include "ui/PanelWidgets.h"
#include "ui/tasks/TaskList.h"
#include "ui/tasks/TaskUpdates.h"

namespace wg {

void UITask::Awake() { BindClick(*this, "DailyBtn", &UITask::OnDailyBtn); }

void UITask::OnOpen(const std::any& /*uiData*/) {
    if (built_) return;
    WhenConfigsLoaded(*this, &UITask::Build);
}

void UITask::Build() {
    if (built_) return;
    built_ = true;
    if (eng::GameObject* list = FindWidget(gameObject(), "List")) TaskList::Fill(*list, TaskType::Achievement);
    // OnEnable skips an unbuilt page, so one that is already showing subscribes here.
    Listen(isActiveAndEnabled());
    RefreshHeader();
}

void UITask::OnEnable() {
    if (!built_) return;
    Listen(true);
    RefreshHeader();
}

void UITask::OnDisable() { Listen(false); }

void UITask::Listen(bool on) {
    const TaskManager* tasks = TaskManager::Instance();
    if (tasks == nullptr || on == listening_) return;
    listening_ = on;
    std::vector<std::string> ids;
    // The ids are collected afresh for adding and for removing, so removal reaches every listener
    // only if the set of achievements stays the same in between.
    for (const TaskData* data : tasks->GetTaskDataListByType(TaskType::Achievement)) ids.push_back(data->id);
    ListenTaskUpdates(this, &UITask::RefreshHeader, ids, on);
}

void UITask::RefreshHeader() {
    const TaskManager* tasks = TaskManager::Instance();
    if (tasks == nullptr) return;
    const auto achievements = tasks->GetTaskDataListByType(TaskType::Achievement);
    int reached = 0;
    // Claimed achievements count as well: 3 complete and 2 claimed out of 10 give 5/10.
    for (const TaskData* data : achievements) reached += data->state != TaskState::UnComplete ? 1 : 0;
    SetTextAt(gameObject(), "Header", eng::CsFormat("已完成:{0}/{1}", reached, achievements.size()));
}

void UITask::OnDailyBtn() { Panels::OpenUI(kOneDayPanel, OneDayTab::Daily); }

}  // namespace wg
