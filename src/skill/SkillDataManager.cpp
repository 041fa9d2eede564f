/*
 * Records live in the saved list, and a map of positions finds them by id. Loading fills the map,
 * adding a record extends list and map together, and lookups go through the map to the list.
 * Positions rather than pointers are kept because a growing vector moves its elements, so the list
 * must only be appended to.
 */
#include "skill/SkillDataManager.h"

#include <utility>

#include "config/ConfigManager.h"
#include "meta/TaskManager.h"
#include "skill/SkillConfig.h"

namespace wg {

void SkillDataManager::OnAwake() {
    store_.Load();
    const auto& list = store_.data().dataList;
    for (std::size_t i = 0; i < list.size(); ++i) skillDataMap_.emplace(list[i].id, i);
    TaskManager::OnSkillRewarded().AddListener(this, [this](const std::string& id) { UnlockSkill(id); });
}

void SkillDataManager::OnDestroyIns() {
    TaskManager::OnSkillRewarded().RemoveListener(this);
    store_.Flush();
}

void SkillDataManager::Start() {
    ConfigManager::Instance()->AddAllConfigLoadedCb([this] { InitSkillData(); });
}

void SkillDataManager::InitSkillData() {
    bool added = false;
    // Fills in skills that have no record yet and leaves existing progress alone. The flag makes
    // it one save for the whole pass, and none when nothing was missing.
    for (const auto& config : ConfigManager::Instance()->Table<SkillConfig>().GetAll()) {
        if (FindSkillData(config->id) != nullptr) continue;
        AddSkillData(config->id);
        added = true;
    }
    if (added) SaveSkillData();
}

SkillData* SkillDataManager::FindSkillData(std::string_view id) {
    return const_cast<SkillData*>(std::as_const(*this).GetSkillData(id));
}

const SkillData* SkillDataManager::GetSkillData(std::string_view id) const {
    const auto it = skillDataMap_.find(std::string(id));
    return it == skillDataMap_.end() ? nullptr : &store_.data().dataList[it->second];
}

SkillData& SkillDataManager::AddSkillData(std::string_view id) {
    auto& list = store_.data().dataList;
    // The size before the append is the position the new record will take, so this must precede
    // emplace_back. The returned reference holds only until the next append.
    skillDataMap_.emplace(std::string(id), list.size());
    SkillData& added = list.emplace_back();
    added.id = std::string(id);
    const SkillConfig* config = ConfigManager::Instance()->Table<SkillConfig>().Get(id);
    added.isUnlock = config != nullptr && config->initIsUnlock;
    return added;
}

SkillData& SkillDataManager::GetOrAddSkillData(std::string_view id) {
    SkillData* found = FindSkillData(id);
    return found ? *found : AddSkillData(id);
}

void SkillDataManager::PickSkill(std::string_view id) {
    SkillData& data = GetOrAddSkillData(id);
    // Repeated picks of a skill already marked cause no further save.
    if (data.hasPick) return;
    data.hasPick = true;
    SaveSkillData();
}

bool SkillDataManager::SkillIsUnlock(std::string_view id) const {
    const SkillData* data = GetSkillData(id);
    return data != nullptr && data->isUnlock;
}

void SkillDataManager::UnlockSkill(std::string_view id) {
    GetOrAddSkillData(id).isUnlock = true;
    SaveSkillData();
}

}  // namespace wg
