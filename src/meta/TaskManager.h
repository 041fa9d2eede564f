#pragma once
// Achievements, daily, cumulative and activity tasks.
// Its save record is read at the manager's first frame.
// Set-up that needs config records runs once every record has loaded.
#include <string_view>

#include "framework/MonoSingleton.h"
#include "framework/SavedRecord.h"
#include "meta/TaskDataStore.h"

namespace wg {

class TaskManager : public MonoSingleton<TaskManager> {
public:
    static constexpr std::string_view kTypeName = "TaskManager";

    const TaskDataStore& storeData() const { return store_.data(); }

protected:
    void Start() override;
    void OnDestroyIns() override { store_.Flush(); }

private:
    void InitTaskData();
    SavedRecord<TaskDataStore> store_{*this, TaskDataStoreKey};
};

}  // namespace wg
