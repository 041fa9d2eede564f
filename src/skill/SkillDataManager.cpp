#include "skill/SkillDataManager.h"

#include "config/ConfigManager.h"

namespace wg {

void SkillDataManager::Start() {
    ConfigManager::Instance()->AddAllConfigLoadedCb([this] { InitSkillData(); });
}

void SkillDataManager::InitSkillData() {}

}  // namespace wg
