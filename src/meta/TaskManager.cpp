/*
 * Keeps the saved task records, matches them with their configuration and moves them from open to
 * complete to claimed. Reports go through Report, which visits just the open tasks listed under
 * the reported condition and drops those that complete. Claims and the daily reset then change the
 * same records. The lookup tables hold positions in the store's list, so records may be appended
 * but not removed or reordered once Start has indexed them.
 */
#include "meta/TaskManager.h"

#include <algorithm>

#include "config/ConfigManager.h"
#include "engine/core/Log.h"
#include "engine/core/NoDestructor.h"
#include "framework/CommonUtils.h"
#include "meta/TaskCompletion.h"
#include "meta/TaskConfig.h"
#include "platform/ads/AdsManager.h"
#include "platform/share/PlatformShareManager.h"

namespace wg {

// The order matters: the repair may drop records, so positions are indexed after it, and
// InitTaskData needs that index to tell existing records from new ones.
void TaskManager::Start() {
    store_.Load();
    if (RepairLoadedTaskDataStore(store_.data())) store_.Save();
    const auto& list = store_.data().taskDataList;
    for (std::size_t i = 0; i < list.size(); ++i) taskDataDict_.emplace(list[i].id, i);
    ConfigManager::Instance()->AddAllConfigLoadedCb([this] { InitTaskData(); });
    AdsManager::OnRewardVideoWatched().AddListener(this, [this] { RecordTask(TaskCondition::WatchAdCount, 1); });
    PlatformShareManager::OnMessageShared().AddListener(this, [this] { RecordTask(TaskCondition::ShareCount, 1); });
    PlatformShareManager::OnVideoShared().AddListener(this, [this] { RecordTask(TaskCondition::RecordShareCount, 1); });
}

void TaskManager::OnDestroyIns() { store_.Flush(); }

// Joins records and configuration: a configured task without a record gets a fresh one, while a
// record without configuration stays in the store but enters no list and can't be claimed.
void TaskManager::InitTaskData() {
    auto& list = store_.data().taskDataList;
    bool created = false;
    for (const auto& config : ConfigManager::Instance()->Table<TaskConfig>().GetAll()) {
        auto found = taskDataDict_.find(config->id);
        if (found == taskDataDict_.end()) {
            found = taskDataDict_.emplace(config->id, list.size()).first;
            list.emplace_back().id = config->id;
            created = true;
        }
        // Holds an index instead of a pointer to the record, since `list` can still grow and
        // reallocate in this loop.
        const Entry entry{found->second, config.get()};
        configured_.emplace(config->id, entry);
        if (list[entry.index].state == TaskState::UnComplete) AddToOpenList(entry);
        taskListDictByType_[config->taskType].push_back(entry);
    }
    for (auto& [type, entries] : taskListDictByType_) {
        std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
            return CommonUtils::SortId(a.config->id, b.config->id) < 0;
        });
    }
    if (created) store_.Save();
    // Has to come after the type lists are filled, because the reset walks the Daily list.
    CheckDailyTaskRefresh();
}

// Refuses a task that is already listed. The daily reset passes in dailies that never left the
// list, and a second entry would make a report of 1 add 2.
void TaskManager::AddToOpenList(const Entry& entry) {
    auto& open = unCompleteTaskDataList_[entry.config->condition];
    const bool listed = std::any_of(open.begin(), open.end(), [&](const Entry& e) { return e.index == entry.index; });
    if (!listed) open.push_back(entry);
}

void TaskManager::RecordTask(TaskCondition condition, int addCount) {
    Report(condition, addCount, {}, [](const TaskConfig&) { return true; });
}

void TaskManager::RecordTask(TaskCondition condition, CurrencyType currencyType, int count) {
    Report(condition, count, {},
           [currencyType](const TaskConfig& config) { return config.currencyCount.type == currencyType; });
}

// Passes 0 as the amount, so a task that misses the goal is neither changed nor announced.
void TaskManager::RecordTask(TaskCondition condition, const TaskConditionParam& param) {
    Report(condition, 0, param, [](const TaskConfig&) { return true; });
}

// Rebuilds the condition's open list while walking it: rejected and unfinished tasks are carried
// over, completed ones are left out, so later reports no longer reach them. For a target of 10 and
// a count of 9, a report of 1 raises the count to 10, completes the task and removes it from the
// list.
template <class Counts>
void TaskManager::Report(TaskCondition condition, int addCount, const TaskConditionParam& param, Counts counts) {
    const auto found = unCompleteTaskDataList_.find(condition);
    if (found == unCompleteTaskDataList_.end()) return;
    std::vector<Entry> stillOpen;
    bool changed = false;
    for (const Entry& entry : found->second) {
        if (!counts(*entry.config)) {
            stillOpen.push_back(entry);
            continue;
        }
        TaskData& data = Data(entry);
        if (addCount != 0) {
            data.AddCount(addCount);
            changed = true;
        }
        // Tested after the addition, so the report that reaches the target also completes the
        // task.
        if (!CheckTaskComplete(*entry.config, data.count, param)) {
            stillOpen.push_back(entry);
            if (addCount != 0) RaiseUpdate(data);
            continue;
        }
        // An achievement sets `hasTaskComplete_`, any other type `hasActComplete_`; the flag is
        // set before listeners run, so they already see it.
        data.Complete();
        changed = true;
        (entry.config->taskType == TaskType::Achievement ? hasTaskComplete_ : hasActComplete_) = true;
        RaiseUpdate(data);
    }
    // Counts are saved as they grow: a process killed before the next completion
    // must not lose battles of progress.
    if (changed) store_.Save();
    if (stillOpen.empty())
        unCompleteTaskDataList_.erase(found);
    else
        found->second = std::move(stillOpen);
}

// The state leaves Complete and is saved before listeners hear of it, so a listener that claims
// the same task again gets false.
bool TaskManager::ReceiveTask(std::string_view taskId) {
    const Entry* entry = FindEntry(taskId);
    if (entry == nullptr || Data(*entry).state != TaskState::Complete) return false;
    TaskData& data = Data(*entry);
    data.Receive(*entry->config);
    store_.Save();
    RaiseUpdate(data);
    return true;
}

void TaskManager::CheckDailyTaskRefresh() {
    TaskDataStore& store = store_.data();
    const std::int64_t now = TimeUtils::GetNowTimestamp();
    // A last reset later than now means the clock was set back: resetting then
    // would hand out the dailies again as often as the clock is turned. Taking
    // now as the last reset keeps a far-future value from locking them instead.
    if (store.lastRefreshDailyTaskTime > now) {
        eng::Log::Warning("每日任务刷新时间晚于当前时间，改为当前时间: {} > {}", store.lastRefreshDailyTaskTime, now);
        store.lastRefreshDailyTaskTime = now;
        store_.Save();
        return;
    }
    // Compares with the reset that follows the last one, so however many days were missed, the
    // dailies are reset once.
    if (now < TimeUtils::GetNextCalendarDayResetTime(store.lastRefreshDailyTaskTime)) return;
    store.lastRefreshDailyTaskTime = now;
    if (const auto daily = taskListDictByType_.find(TaskType::Daily); daily != taskListDictByType_.end()) {
        for (const Entry& entry : daily->second) {
            // Uncomplete returns false for a task still in progress, which therefore raises no
            // update.
            if (Data(entry).Uncomplete()) RaiseUpdate(Data(entry));
            // Dailies completed earlier were dropped from the open list by Report; without this
            // they would get no more reports.
            AddToOpenList(entry);
        }
    }
    store_.Save();
}

// Finds configured tasks only, whereas GetTaskData also finds records whose task is no longer
// configured.
const TaskManager::Entry* TaskManager::FindEntry(std::string_view id) const {
    const auto it = configured_.find(std::string(id));
    return it == configured_.end() ? nullptr : &it->second;
}

std::vector<const TaskData*> TaskManager::GetTaskDataListByType(TaskType type) const {
    std::vector<const TaskData*> result;
    if (const auto it = taskListDictByType_.find(type); it != taskListDictByType_.end()) {
        for (const Entry& entry : it->second) result.push_back(&store_.data().taskDataList[entry.index]);
    }
    return result;
}

const TaskData* TaskManager::GetTaskData(std::string_view id) const {
    const auto it = taskDataDict_.find(std::string(id));
    return it == taskDataDict_.end() ? nullptr : &store_.data().taskDataList[it->second];
}

const TaskConfig* TaskManager::GetTaskConfig(std::string_view id) const {
    const Entry* entry = FindEntry(id);
    return entry == nullptr ? nullptr : entry->config;
}

// NoDestructor keeps the channel from being destroyed at exit, so code running late in shutdown
// can still use it.
CustomEvent<std::string>& TaskManager::OnSkillRewarded() {
    static eng::NoDestructor<CustomEvent<std::string>> channel;
    return *channel;
}

// Creates the channel on first request, for any id. The map holds it by pointer, so the returned
// reference survives a rehash.
CustomEvent<>& TaskManager::OnUpdateState(std::string_view taskId) {
    auto& channel = updateEvents_[std::string(taskId)];
    if (!channel) channel = std::make_unique<CustomEvent<>>();
    return *channel;
}

// Looks up without creating, so tasks nobody has asked to observe get no channel.
void TaskManager::RaiseUpdate(const TaskData& data) const {
    if (const auto it = updateEvents_.find(data.id); it != updateEvents_.end()) it->second->Invoke();
}

}  // namespace wg
