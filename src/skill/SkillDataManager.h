#pragma once
// Which skills the account has unlocked for level-up offers.
// Its save record is read when the manager is created.
// Set-up that needs config records runs once every record has loaded.
#include <string_view>

#include "framework/MonoSingleton.h"
#include "framework/SavedRecord.h"
#include "skill/SkillDataStore.h"

namespace wg {

class SkillDataManager : public MonoSingleton<SkillDataManager> {
public:
    static constexpr std::string_view kTypeName = "SkillDataManager";

    const SkillDataStore& storeData() const { return store_.data(); }

protected:
    void OnAwake() override { store_.Load(); }
    void Start() override;
    void OnDestroyIns() override { store_.Flush(); }

private:
    void InitSkillData();
    SavedRecord<SkillDataStore> store_{*this, SkillDataStoreKey};
};

}  // namespace wg
