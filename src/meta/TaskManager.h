#pragma once
// Achievements, daily, cumulative and activity tasks: progress reports from battle,
// ads and sharing, completion per condition, claims and the daily reset of daily
// tasks at the start of each game day. Every rewarded video watched to its reward
// counts for the watched-ad tasks.
// Its save record is read at the manager's first frame.
// Set-up that needs config records runs once every record has loaded.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/CustomEvent.h"
#include "framework/MonoSingleton.h"
#include "framework/SavedRecord.h"
#include "framework/TimeUtils.h"
#include "meta/TaskCondition.h"
#include "meta/TaskConditionParam.h"
#include "meta/TaskConfig.h"
#include "meta/TaskDataStore.h"
#include "types/CurrencyType.h"

namespace wg {

class TaskManager : public MonoSingleton<TaskManager> {
public:
    static constexpr std::string_view kTypeName = "TaskManager";

    // Adds to every open task of the condition, then tests each.
    void RecordTask(TaskCondition condition, int addCount);
    // The same, for the open tasks that count this currency only.
    void RecordTask(TaskCondition condition, CurrencyType currencyType, int count);
    // Tests every open task of the condition against the report; adds nothing.
    void RecordTask(TaskCondition condition, const TaskConditionParam& param);
    // Marks a completed task claimed; the caller pays the reward first. Returns false,
    // changing nothing, unless the task is complete and configured.
    bool ReceiveTask(std::string_view taskId);
    // At the start of a new game day, daily tasks go back to the start.
    void CheckDailyTaskRefresh();

    // Sorted by numeric id; empty for a type without tasks. Records are only created
    // when configuration has loaded, so from then on the pointers stay valid.
    std::vector<const TaskData*> GetTaskDataListByType(TaskType type) const;
    const TaskData* GetTaskData(std::string_view id) const;
    // The config of a task record, or null when the task is no longer configured.
    const TaskConfig* GetTaskConfig(std::string_view id) const;
    const std::vector<TaskData>& TaskDataList() const { return store_.data().taskDataList; }
    // A task completed since the flags were last read by the lobby (memory only).
    bool HasTaskComplete() const { return hasTaskComplete_; }
    bool HasActComplete() const { return hasActComplete_; }
    // The notification clears each flag as it announces it, so a completion is announced once.
    void ClearTaskComplete() { hasTaskComplete_ = false; }
    void ClearActComplete() { hasActComplete_ = false; }
    DateTime LastRefreshDailyTaskTime() const {
        return TimeUtils::TimeStampToLocalDateTime(store_.data().lastRefreshDailyTaskTime);
    }

    // Raised on every change of the task's state or count.
    CustomEvent<>& OnUpdateState(std::string_view taskId);
    // Skill id: a claimed task paid out that skill; the skill record unlocks it
    // before the reward panel opens.
    static CustomEvent<std::string>& OnSkillRewarded();

    void SaveTaskDataStore() { store_.Save(); }
    const TaskDataStore& storeData() const { return store_.data(); }

protected:
    void Start() override;
    void OnDestroyIns() override;

private:
    struct Entry {
        std::size_t index;         // into the store's list
        const TaskConfig* config;  // owned by the config registry
    };
    // Adds `addCount` (0 for reports with values) to each open task that `counts`
    // accepts, then tests each against `param`.
    template <class Counts>
    void Report(TaskCondition condition, int addCount, const TaskConditionParam& param, Counts counts);
    void InitTaskData();
    void AddToOpenList(const Entry& entry);
    void RaiseUpdate(const TaskData& data) const;
    TaskData& Data(const Entry& entry) { return store_.data().taskDataList[entry.index]; }
    const Entry* FindEntry(std::string_view id) const;

    SavedRecord<TaskDataStore> store_{*this, TaskDataStoreKey};
    std::unordered_map<std::string, std::size_t> taskDataDict_;  // id -> index in the store's list
    std::unordered_map<std::string, Entry> configured_;          // configured tasks by id
    std::map<TaskType, std::vector<Entry>> taskListDictByType_;
    std::map<TaskCondition, std::vector<Entry>> unCompleteTaskDataList_;
    std::unordered_map<std::string, std::unique_ptr<CustomEvent<>>> updateEvents_;
    bool hasTaskComplete_ = false;
    bool hasActComplete_ = false;
};

}  // namespace wg
