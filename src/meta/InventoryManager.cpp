#include "meta/InventoryManager.h"

#include "config/ConfigManager.h"

namespace wg {

void InventoryManager::Start() {
    ConfigManager::Instance()->AddAllConfigLoadedCb([this] { InitInventory(); });
}

void InventoryManager::InitInventory() {}

}  // namespace wg
