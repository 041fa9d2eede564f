#pragma once
// Following the update channels of some tasks while a screen is shown.
#include <string>
#include <vector>

#include "meta/TaskManager.h"

namespace wg {

// Adds (or removes) owner->method on the channel of each task of `taskIds`.
template <class Owner>
void ListenTaskUpdates(Owner* owner, void (Owner::*method)(), const std::vector<std::string>& taskIds, bool on) {
    TaskManager* tasks = TaskManager::Instance();
    if (tasks == nullptr) return;
    for (const std::string& id : taskIds) {
        if (on)
            tasks->OnUpdateState(id).AddListener(owner, method);
        else
            tasks->OnUpdateState(id).RemoveListener(owner, method);
    }
}

}  // namespace wg
