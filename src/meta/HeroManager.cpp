#include "meta/HeroManager.h"

#include "config/ConfigManager.h"

namespace wg {

void HeroManager::Start() {
    store_.Load();
    ConfigManager::Instance()->AddAllConfigLoadedCb([this] { InitHeroData(); });
}

void HeroManager::InitHeroData() {}

}  // namespace wg
