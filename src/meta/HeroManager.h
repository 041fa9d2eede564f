#pragma once
// Heroes: the state of each (never seen, found, unlocked, woken up), the share
// timer of heroes unlocked by waiting, and the wake-up attribute rolls with the
// account's probability-up counters.
// Its save record is read at the manager's first frame.
// Set-up that needs config records runs once every record has loaded.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/MonoSingleton.h"
#include "framework/RandomWeight.h"
#include "framework/SavedRecord.h"
#include "meta/HeroDataStore.h"

namespace wg {

class HeroManager : public MonoSingleton<HeroManager> {
public:
    static constexpr std::string_view kTypeName = "HeroManager";
    static constexpr std::string_view kDefaultHeroId = "1";

    const std::vector<HeroData>& HeroDataList() const { return store_.data().dataList; }
    // The hero last chosen for battle; the first hero until one was chosen.
    std::string_view LastHeroId() const {
        const std::string& id = store_.data().lastBattleHeroId;
        return id.empty() ? kDefaultHeroId : std::string_view(id);
    }

    // The record of a hero; an id never seen gets a new UnFind record (saved and
    // announced). The reference stays valid until the next record is created.
    const HeroData& GetHeroData(std::string_view id);
    // UnFind -> NeedUnlock, stamping the find time; a Share hero starts its timer.
    void FindHero(std::string_view id);
    // UnFind or NeedUnlock -> Unlock.
    void UnlockHero(std::string_view id);
    // Unlock -> WakeUp.
    void WakeUpHero(std::string_view id);
    // The one writer of a hero's state: creates the record if needed, saves and
    // raises OnHeroStateChange. A state below the current one is refused, so no
    // hero ever goes back.
    void AddOrSetHeroData(std::string_view id, HeroState state);
    // Unlocks every waiting Share hero whose waiting time is up.
    void CheckHeroTimeUnlock();
    // Draws a wake-up attribute the hero does not hold yet into slot `idx` (0 up to
    // the shown slot count), or appends it when the slot lies past the filled ones.
    // Super attributes weigh `weightRatio` times their authored weight.
    void RandomWakeUpAttribute(std::string_view id, int idx, float weightRatio);
    // Whether a roll with this ratio has any attribute left to draw for the hero.
    bool CanRandomWakeUpAttribute(std::string_view id, float weightRatio);

    void AddRandomCount();
    void ResetRandomCount();
    void AddProbabilityUpCount(int count);
    // Never below 0.
    void DecProbabilityUpCount(int count);
    int GetProbabilityUpCount() const { return store_.data().probabilityUpCount; }
    bool NeedShowProbabilityUpBtn() const { return store_.data().showProbabilityUpBtn; }

    void SelectHero(std::string_view id);
    void SaveHeroData() { store_.Save(); }

    // Heroes found with the Share unlock type, waiting for their timer, in find order.
    const std::vector<std::string>& NeedUnlockAndShareHeroData() const { return needUnlockAndShareHeroData_; }
    const HeroDataStore& storeData() const { return store_.data(); }

protected:
    void Start() override;
    void OnDestroyIns() override { store_.Flush(); }

private:
    void InitHeroData();
    HeroData* FindRecord(std::string_view id);
    // The attributes the hero does not hold, weighted for one roll.
    RandomWeight<std::string> BuildWakeUpPool(std::string_view id, float weightRatio);
    bool IsShareHero(std::string_view id) const;
    void RemoveFromWaitingList(std::string_view id);

    SavedRecord<HeroDataStore> store_{*this, HeroDataStoreKey};
    std::unordered_map<std::string, std::size_t> heroDataMap_;  // id -> index in the store's list
    std::vector<std::string> needUnlockAndShareHeroData_;
};

}  // namespace wg
