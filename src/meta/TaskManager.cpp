#include "meta/TaskManager.h"

#include "config/ConfigManager.h"

namespace wg {

void TaskManager::Start() {
    store_.Load();
    ConfigManager::Instance()->AddAllConfigLoadedCb([this] { InitTaskData(); });
}

void TaskManager::InitTaskData() {}

}  // namespace wg
