// The run's takings and statistics, and the payout of collected pickups.
#include "battle/BattleEvent.h"
#include "battle/BattleItemConfig.h"
#include "battle/BattleManager.h"
#include "battle/BattlePanelNames.h"
#include "config/ConfigManager.h"
#include "engine/core/Log.h"
#include "engine/math/PortableMath.h"
#include "framework/IPanelOpener.h"

namespace wg {

namespace {

// Single precision, as the balance was tuned with it.
int WithBonus(float additionPercent, int value) {
    // Rounds up after the bonus, so a fraction is paid as a whole point: 0.25 on 10 gives 12.5,
    // paid as 13.
    return static_cast<int>(eng::math::Ceil((1.0f + additionPercent) * static_cast<float>(value)));
}

}  // namespace

void BattleManager::AddExp(int exp) {
    // Callers pass the raw amount; the hero's bonus is applied here and nowhere before.
    const int gained = WithBonus(World().Hero().GetAdditionCount(AdditionType::ExpUpPercent), exp);
    playerData_->AddExp(gained);
    // One level per call: surplus experience waits for the next call.
    if (playerData_->CheckUpgrade()) {
        playerData_->Upgrade();
        BattleEvent::OnUpgradeLv().Invoke(playerData_->lv);
    }
    // Sent on every call, level gained or not, and after the level event when there is one.
    BattleEvent::OnUpdateExp().Invoke();
}

void BattleManager::AddCoin(int c) {
    // The rounding happens per call, so splitting an amount changes the total: at a bonus of 0.25,
    // three calls with 1 pay 2 each, 6 in all, while one call with 3 pays 4.
    coin_ += WithBonus(World().Hero().GetAdditionCount(AdditionType::CoinUpPercent), c);
    BattleEvent::OnAddCoin().Invoke();
}

void BattleManager::AddHeroFragment() {
    heroFragmentCount_ += 1;
    BattleEvent::OnAddHeroFragment().Invoke();
}

void BattleManager::AddHitEnemyCount() {
    hitEnemyCount_ += 1;
    BattleEvent::OnAddHitEnemyCount().Invoke();
}

void BattleManager::AddItem(std::string_view itemId, int value) {
    const BattleItemConfig* config = ConfigManager::Instance()->Table<BattleItemConfig>().Get(itemId);
    // An unknown id pays nothing and also skips the event at the end.
    if (config == nullptr) {
        eng::Log::Error("Item Config 不存在 {}", itemId);
        return;
    }
    switch (config->type) {
        case BattleItemType::Coin1:
        case BattleItemType::Coin2:
        case BattleItemType::Coin3: AddCoin(value); break;
        case BattleItemType::Exp1:
        case BattleItemType::Exp2:
        // A value of 0 falls back to the config's amount, cut to a whole number. Only experience
        // does this; a coin pickup of 0 pays 0.
        case BattleItemType::Exp3: AddExp(value != 0 ? value : static_cast<int>(config->addValue)); break;
        case BattleItemType::Recovery: World().Hero().AddHp(value, true); break;
        case BattleItemType::LuckyChicken: {
            IBattleHero& hero = World().Hero();
            hero.AddAdditionCount({0, AdditionType::LuckyUpPercent, static_cast<float>(value)});
            World().ShowHpDecNum(hero.Position(), HpDecNumType::AddLucky, value);
            break;
        }
        case BattleItemType::Box:
            // The pause comes before the panel is opened because ResumeBattle acts only on a
            // paused run; in the other order the fallback below could do nothing.
            PauseBattle();
            // A chest that cannot open must not leave the run paused for good.
            Panels::OpenUIOrSkip(kChestPanel, {}, [] {
                // Looks the manager up when the callback runs instead of capturing this, so a
                // manager that is gone by then is skipped.
                if (BattleManager* battle = Instance()) battle->ResumeBattle();
            });
            break;
        case BattleItemType::Lighting: break;  // the pickup acts by itself
        case BattleItemType::AddSkill: World().Hero().GainOrUpgradeSkill(config->skillId); break;
        case BattleItemType::HeroFragment: AddHeroFragment(); break;
        case BattleItemType::BossDoor: EnterBossDoor(config->bossMapId, config->bossOnceCreateConfigId); break;
    }
    // Every case breaks to here, so listeners hear of each known pickup after its own call has
    // returned, even a kind that pays nothing here, such as Lighting.
    BattleEvent::OnBattleItemGet().Invoke(config->type);
}

void BattleManager::RecordKillFinalBoss() {
    isKillFinalBoss_ = true;
    account_->RecordKillBoss(levelId_);
}

void BattleManager::RecordAddSkill(std::string_view id) {
    // One row per skill id: gaining the same skill again keeps the first start time and the hurt
    // summed so far.
    if (FindWeaponHurtData(id) != nullptr) return;
    WeaponHurtData& added = weaponHurtDataDict_.emplace_back();
    added.skillId = std::string(id);
    added.startTime = battleTime_;
}

void BattleManager::RecordRemoveSkill(std::string_view id, int lv) {
    if (WeaponHurtData* data = FindWeaponHurtData(id)) {
        data->endTime = battleTime_;
        data->endLv = lv;
    }
}

void BattleManager::RecordSkillHurt(std::string_view id, int hurt) {
    // Hurt from a skill that RecordAddSkill never saw is dropped, not given a new row.
    if (WeaponHurtData* data = FindWeaponHurtData(id)) data->AddHurt(hurt);
}

// The result points into the vector, so use it at once: the next RecordAddSkill may move the rows.
WeaponHurtData* BattleManager::FindWeaponHurtData(std::string_view skillId) {
    for (WeaponHurtData& data : weaponHurtDataDict_) {
        if (data.skillId == skillId) return &data;
    }
    return nullptr;
}

}  // namespace wg
