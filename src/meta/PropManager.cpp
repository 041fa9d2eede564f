#include "meta/PropManager.h"

#include "config/ConfigManager.h"

namespace wg {

void PropManager::Start() {
    store_.Load();
    ConfigManager::Instance()->AddAllConfigLoadedCb([this] { InitTotalAdditionCount(); });
}

void PropManager::InitTotalAdditionCount() {}

}  // namespace wg
