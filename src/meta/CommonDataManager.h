#pragma once
// Account-wide data: daily counters, claim times and one-off flags.
// Its save record is read when the manager is created. "Now" is the wall
// clock's; every change is saved at the end of its frame.
#include <string_view>

#include "framework/MonoSingleton.h"
#include "framework/SavedRecord.h"
#include "meta/CommonData.h"
#include "types/CurrencyType.h"

namespace wg {

class CommonDataManager : public MonoSingleton<CommonDataManager> {
public:
    static constexpr std::string_view kTypeName = "CommonDataManager";

    const CommonData& GetCommonData() const { return store_.data(); }

    // Today's free claims of a currency (0 for other values). An outdated
    // counter is cleared in memory only; the next claim saves it.
    int GetShareCount(CurrencyType type);
    void AddShareCount(CurrencyType type);

    void RecordBattleCount();
    void RecordCheckBattleEnd();
    // Keeps the first show: later calls change nothing.
    void RecordHeroFreeShow();
    // Slots 1 to 3; another slot changes nothing.
    void RecordCouponShow(int idx);
    void RecordCouponReceiveTime(int idx);
    void RecordWakeUpShow();
    void RecordCoinShow();
    void RecordCoinReceiveTime();
    void RecordRingFreeShow();
    void RecordRingFreeReceive();
    void RecordSaveDesktopReward();
    void RecordUseDoubleSpeed();
    void RecordSuperWeaponMergeTip();
    void RecordWakeUpFragmentTipCount();
    void RecordSuperRelifeCount();
    void RecordIdleRewardTime();

    // Process-only flags of the lobby room; false at each launch.
    bool HasOpenNotice() const { return hasOpenNotice_; }
    void SetHasOpenNotice() { hasOpenNotice_ = true; }
    bool HasOpenFirstAllIcon() const { return hasOpenFirstAllIcon_; }
    void SetHasOpenFirstAllIcon() { hasOpenFirstAllIcon_ = true; }

protected:
    void OnAwake() override;
    void OnDestroyIns() override { store_.Flush(); }

private:
    TimeCount* ShareCounter(CurrencyType type);
    void SaveCommonData() { store_.Save(); }

    SavedRecord<CommonData> store_{*this, CommonDataStoreKey};
    bool hasOpenNotice_ = false;
    bool hasOpenFirstAllIcon_ = false;
};

}  // namespace wg
