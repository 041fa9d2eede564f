/*
 * Keeps the hero records and moves each hero forward through its states, saving and announcing the
 * changes. Start loads and repairs the store, indexes it by id, and leaves the work that needs
 * config records to InitHeroData. State changes pass through AddOrSetHeroData, which also keeps
 * the share waiting list in step. The index holds positions in the store's list, so records may be
 * appended but not removed or reordered afterwards. Wake-up rolls build a fresh weighted pool each
 * time, and the probability-up counters are kept separately from the rolls.
 */
#include "meta/HeroManager.h"

#include <algorithm>
#include <cassert>

#include "config/ConfigManager.h"
#include "engine/core/Log.h"
#include "engine/core/Saturating.h"
#include "meta/AttributeAdditionCountConfig.h"
#include "meta/Constant.h"
#include "meta/ExchangeCodeManager.h"
#include "meta/HeroConfig.h"
#include "meta/HeroRandomWakeUpAttributeCommonConfig.h"
#include "meta/LobbyEvent.h"

namespace wg {
namespace {

// An authored start state the game does not know hides the hero rather than give it away.
HeroState InitialState(const HeroConfig& config) {
    if (config.initHeroState >= HeroState::UnFind && config.initHeroState <= HeroState::WakeUp)
        return config.initHeroState;
    eng::Log::Error("英雄初始状态无效 {}, heroId: {}", static_cast<int>(config.initHeroState), config.id);
    return HeroState::UnFind;
}

}  // namespace

void HeroManager::Start() {
    store_.Load();
    // The repair can drop records and shift the rest, so it has to come before the index is built.
    if (RepairLoadedHeroDataStore(store_.data(), TimeUtils::GetNowTimestamp())) store_.Save();
    const auto& list = store_.data().dataList;
    for (std::size_t i = 0; i < list.size(); ++i) heroDataMap_.emplace(list[i].id, i);
    ConfigManager::Instance()->AddAllConfigLoadedCb([this] { InitHeroData(); });
    ExchangeCodeManager::Instance()->OnFindHero().AddListener(this, [this](const std::string& id) { FindHero(id); });
}

// Creates records for configured heroes that have none, and refills the waiting list, which is not
// part of the saved store, from the saved states.
void HeroManager::InitHeroData() {
    for (const auto& config : ConfigManager::Instance()->Table<HeroConfig>().GetAll()) {
        const HeroData* data = FindRecord(config->id);
        if (data == nullptr) {
            // Not put on the waiting list even when it starts as a found Share hero:
            // it was never found, so its timer has no start.
            AddOrSetHeroData(config->id, InitialState(*config));
        } else if (config->unlockType == HeroUnlockType::Share && data->state == HeroState::NeedUnlock) {
            needUnlockAndShareHeroData_.push_back(config->id);
        }
    }
    if (store_.data().lastBattleHeroId.empty()) store_.data().lastBattleHeroId = std::string(kDefaultHeroId);
}

// The pointer goes into the store's vector, so appending a record can invalidate it. Returns null
// for an unknown id.
HeroData* HeroManager::FindRecord(std::string_view id) {
    const auto it = heroDataMap_.find(std::string(id));
    return it == heroDataMap_.end() ? nullptr : &store_.data().dataList[it->second];
}

const HeroData& HeroManager::GetHeroData(std::string_view id) {
    if (const HeroData* data = FindRecord(id)) return *data;
    // An empty id gets a shared blank record in state UnFind, and nothing is stored for it.
    if (id.empty()) {
        static const HeroData kNoHero;
        return kNoHero;
    }
    AddOrSetHeroData(id, HeroState::UnFind);
    return *FindRecord(id);
}

bool HeroManager::IsShareHero(std::string_view id) const {
    const HeroConfig* config = ConfigManager::Instance()->Table<HeroConfig>().Get(id);
    return config != nullptr && config->unlockType == HeroUnlockType::Share;
}

void HeroManager::FindHero(std::string_view id) {
    // The blank record for an empty id is also UnFind, so the id needs its own check; FindRecord
    // below would return null for it. For other ids GetHeroData has made sure that a record
    // exists.
    if (GetHeroData(id).state != HeroState::UnFind || id.empty()) return;
    // Stamped before the state change, so that the save and the listeners in AddOrSetHeroData
    // already see the find time.
    FindRecord(id)->findHeroTime = TimeUtils::GetNowTimestamp();
    AddOrSetHeroData(id, HeroState::NeedUnlock);
    if (IsShareHero(id)) needUnlockAndShareHeroData_.emplace_back(id);
}

void HeroManager::UnlockHero(std::string_view id) {
    const HeroState state = GetHeroData(id).state;
    // A hero can be unlocked without having been found. Later states are skipped here, so a
    // repeated unlock neither saves nor logs a refused step back.
    if (state == HeroState::UnFind || state == HeroState::NeedUnlock) AddOrSetHeroData(id, HeroState::Unlock);
}

void HeroManager::WakeUpHero(std::string_view id) {
    if (GetHeroData(id).state == HeroState::Unlock) AddOrSetHeroData(id, HeroState::WakeUp);
}

// Setting the state a hero already has is accepted: it saves and raises the event again.
void HeroManager::AddOrSetHeroData(std::string_view id, HeroState state) {
    if (id.empty()) {
        eng::Log::Error("英雄 id 为空，无法设置状态 {}", static_cast<int>(state));
        return;
    }
    HeroData* data = FindRecord(id);
    if (data == nullptr) {
        auto& list = store_.data().dataList;
        // The size before the append is the index the new record will get.
        heroDataMap_.emplace(std::string(id), list.size());
        data = &list.emplace_back();
        data->id = std::string(id);
    } else if (state < data->state) {
        eng::Log::Error("英雄状态不能回退 {} -> {}, heroId: {}", static_cast<int>(data->state), static_cast<int>(state),
                        id);
        return;
    }
    data->state = state;
    // Only NeedUnlock heroes wait for the timer, so any other state takes the hero off the list,
    // whichever way it was reached.
    if (state != HeroState::NeedUnlock) RemoveFromWaitingList(id);
    store_.Save();
    LobbyEvent::OnHeroStateChange().Invoke(std::string(id));
}

void HeroManager::RemoveFromWaitingList(std::string_view id) { std::erase(needUnlockAndShareHeroData_, id); }

// With a find time of 1000 and a shareNeedTime of 600, the hero unlocks once `now` reaches 1600. A
// find time after `now` gives a negative wait and unlocks nothing yet.
void HeroManager::CheckHeroTimeUnlock() {
    const std::int64_t now = TimeUtils::GetNowTimestamp();
    // Unlocking shortens the list; walk a copy so every waiting hero is looked at.
    const std::vector<std::string> waiting = needUnlockAndShareHeroData_;
    // The copy also owns the id strings: UnlockHero passes a view of `id` down to the erase, which
    // must not point into the list being shortened.
    for (const std::string& id : waiting) {
        const HeroConfig* config = ConfigManager::Instance()->Table<HeroConfig>().Get(id);
        if (config == nullptr) continue;
        if (eng::SaturatingSub(now, GetHeroData(id).findHeroTime) >= config->shareNeedTime) UnlockHero(id);
    }
}

// Returns an empty pool without the common config or a hero id. With a ratio of 2, a super
// attribute of weight 10 enters at 20, while an ordinary one stays at 10.
RandomWeight<std::string> HeroManager::BuildWakeUpPool(std::string_view id, float weightRatio) {
    RandomWeight<std::string> pool;
    const auto& registry = *ConfigManager::Instance();
    const HeroRandomWakeUpAttributeCommonConfig* common = registry.Single<HeroRandomWakeUpAttributeCommonConfig>();
    if (common == nullptr || id.empty()) return pool;
    // This reference stays valid because nothing in the loop creates a hero record.
    const std::vector<std::string>& held = GetHeroData(id).wakeUpAttributeList;
    for (const AttributeRandomItemElement& element : common->randomAdditionCountConfig.randomList) {
        // The attribute in the rerolled slot is excluded too: a reroll always changes it.
        if (std::find(held.begin(), held.end(), element.attributeAdditionId) != held.end()) continue;
        const AttributeAdditionCountConfig* attribute =
            registry.Table<AttributeAdditionCountConfig>().Get(element.attributeAdditionId);
        if (attribute == nullptr) {
            // A roll must never land on an attribute that adds nothing.
            eng::Log::Warning("觉醒属性配置不存在 {}", element.attributeAdditionId);
            continue;
        }
        pool.AddToList(element.attributeAdditionId, attribute->isSuper ? element.weight * weightRatio : element.weight);
    }
    return pool;
}

bool HeroManager::CanRandomWakeUpAttribute(std::string_view id, float weightRatio) {
    return BuildWakeUpPool(id, weightRatio).CanRandom();
}

void HeroManager::RandomWakeUpAttribute(std::string_view id, int idx, float weightRatio) {
    assert(idx >= 0 && idx < Constant::HeroMaxWakeAttribute &&
           "wake-up slot out of range: pass the selected slot, 0 to HeroMaxWakeAttribute - 1");
    eng::Log::Info("随机属性 HeroId {}, weightRatio {}", id, weightRatio);
    const RandomWeight<std::string> pool = BuildWakeUpPool(id, weightRatio);
    if (!pool.CanRandom()) return;
    // A pool that can draw implies a non-empty id, and building it made GetHeroData create any
    // missing record, so FindRecord finds one here.
    std::vector<std::string>& list = FindRecord(id)->wakeUpAttributeList;
    std::string drawn = pool.RandomItem();
    // The list has no gaps: with one attribute held, a roll for slot 3 is appended and lands in
    // slot 1.
    if (static_cast<std::size_t>(idx) < list.size())
        list[static_cast<std::size_t>(idx)] = std::move(drawn);
    else
        list.push_back(std::move(drawn));
    store_.Save();
    LobbyEvent::OnHeroRandomWakeUpAttribute().Invoke(std::string(id));
}

// With firstProbabilityCount 10 and perProbabilityCount 20, the offer first shows at 10 rolls, and
// after a reset it shows again at 20. The button flag then stays set until ResetRandomCount.
// Without the config the count still advances.
void HeroManager::AddRandomCount() {
    HeroDataStore& store = store_.data();
    const auto* common = ConfigManager::Instance()->Single<HeroRandomWakeUpAttributeCommonConfig>();
    store.randomCount = eng::SaturatingAdd(store.randomCount, 1);
    if (common != nullptr) {
        if (store.useFirstProbabilityUp) {
            if (store.randomCount >= common->perProbabilityCount) store.showProbabilityUpBtn = true;
        } else if (store.randomCount >= common->firstProbabilityCount) {
            store.useFirstProbabilityUp = true;
            store.showProbabilityUpBtn = true;
        }
    }
    store_.Save();
    LobbyEvent::OnUpdateRandomCount().Invoke();
}

// Leaves useFirstProbabilityUp set, so the next offer is measured against perProbabilityCount.
void HeroManager::ResetRandomCount() {
    store_.data().randomCount = 0;
    store_.data().showProbabilityUpBtn = false;
    store_.Save();
    LobbyEvent::OnUpdateRandomCount().Invoke();
}

void HeroManager::AddProbabilityUpCount(int count) {
    int& current = store_.data().probabilityUpCount;
    // The addition stops at the int limits instead of wrapping, and a negative `count` cannot take
    // the total below 0.
    current = std::max(0, eng::SaturatingAdd(current, count));
    store_.Save();
    LobbyEvent::OnUpdateProbabilityUpCount().Invoke();
}

void HeroManager::DecProbabilityUpCount(int count) {
    int& current = store_.data().probabilityUpCount;
    current = std::max(0, eng::SaturatingSub(current, count));
    store_.Save();
    LobbyEvent::OnUpdateProbabilityUpCount().Invoke();
}

void HeroManager::SelectHero(std::string_view id) {
    store_.data().lastBattleHeroId = std::string(id);
    store_.Save();
}

}  // namespace wg
