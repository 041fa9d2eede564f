/*
 * Clones a list's row template once per task of the given type and binds each copy to its task id.
 * Rows are only added, never cleared, so callers must fill a list once.
 */
#include "ui/tasks/TaskList.h"

#include "engine/assets/Template.h"
#include "engine/scene/GameObject.h"
#include "meta/TaskManager.h"
#include "ui/PanelWidgets.h"
#include "ui/tasks/TaskRow.h"

namespace wg::TaskList {

int Fill(eng::GameObject& list, TaskType type) {
    const TaskManager* tasks = TaskManager::Instance();
    eng::GameObject* content = FindWidget(list, "Viewport/Content");
    eng::GameObject* source = FindWidget(list, "Viewport/Content/ItemTemplate");
    if (tasks == nullptr || content == nullptr || source == nullptr) return 0;
    source->SetActive(false);
    int made = 0;
    for (const TaskData* data : tasks->GetTaskDataListByType(type)) {
        eng::GameObject& row = eng::Instantiate(*source, content);
        auto* item = row.GetComponent<TaskRow>();
        if (item == nullptr) {
            eng::Destroy(row);
            continue;
        }
        // The copy is still inactive here, so the row starts listening to its task when the
        // activation below enables it.
        item->Init(data->id);
        row.SetActive(true);
        ++made;
    }
    return made;
}

}  // namespace wg::TaskList
