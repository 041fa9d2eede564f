#include "skill/SkillDataManager.h"

#include <string>

#include "config/ConfigManager.h"

namespace wg {

void SkillDataManager::Start() {
    ConfigManager::Instance()->AddAllConfigLoadedCb([this] { InitSkillData(); });
}

void SkillDataManager::InitSkillData() {}

bool SkillDataManager::SkillIsUnlock(std::string_view id) const {
    for (const auto& data : store_.data().dataList)
        if (data.id == id) return data.isUnlock;
    return false;
}

void SkillDataManager::UnlockSkill(std::string_view id) {
    for (auto& data : store_.data().dataList) {
        if (data.id == id) {
            data.isUnlock = true;
            store_.Save();
            return;
        }
    }
    auto& added = store_.data().dataList.emplace_back();
    added.id = std::string(id);
    added.isUnlock = true;
    store_.Save();
}

}  // namespace wg
