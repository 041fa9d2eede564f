#pragma once
// Which skills the account has unlocked for level-up offers and has held in
// some battle. Its save record is read when the manager is created; once every
// config record has loaded, each skill without a record gets one. A skill paid
// out by a task is unlocked here.
#include <string>
#include <string_view>
#include <unordered_map>

#include "framework/MonoSingleton.h"
#include "framework/SavedRecord.h"
#include "skill/SkillDataStore.h"

namespace wg {

class SkillDataManager : public MonoSingleton<SkillDataManager> {
public:
    static constexpr std::string_view kTypeName = "SkillDataManager";

    // The record, or null.
    const SkillData* GetSkillData(std::string_view id) const;
    // The hero got the skill in a battle.
    void PickSkill(std::string_view id);
    // False without a record.
    bool SkillIsUnlock(std::string_view id) const;
    void UnlockSkill(std::string_view id);

    const SkillDataStore& storeData() const { return store_.data(); }

protected:
    void OnAwake() override;
    void Start() override;
    void OnDestroyIns() override;

private:
    void InitSkillData();
    SkillData* FindSkillData(std::string_view id);
    // Appended to the saved list, so that a change made to it is never lost.
    SkillData& AddSkillData(std::string_view id);
    SkillData& GetOrAddSkillData(std::string_view id);
    void SaveSkillData() { store_.Save(); }

    SavedRecord<SkillDataStore> store_{*this, SkillDataStoreKey};
    // id → position in the store's list; a later duplicate of an id is ignored.
    std::unordered_map<std::string, std::size_t> skillDataMap_;
};

}  // namespace wg
