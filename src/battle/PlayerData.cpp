/*
 * Ties a run's hero to its config record and raises its level one step at a time, with the
 * experience each level needs read from the shared experience config.
 */
#include "battle/PlayerData.h"

#include <algorithm>

#include "config/ConfigManager.h"
#include "engine/core/Log.h"
#include "meta/HeroConfig.h"
#include "meta/HeroExpConfig.h"

namespace wg {

void PlayerData::InitHero(std::string_view id) {
    heroId = std::string(id);
    heroConfig_ = ConfigManager::Instance()->Table<wg::HeroConfig>().Get(id);
    if (heroConfig_ == nullptr) eng::Log::Error("不存在 Hero 配置 id: {}", id);
}

namespace {

int NeedExpForLv(int lv) {
    const auto* config = ConfigManager::Instance()->Single<wg::HeroExpConfig>();
    return config == nullptr ? 0 : config->GetHeroNeedExpByLv(lv);
}

}  // namespace

int PlayerData::GetUpgradeNeedExp() const { return NeedExpForLv(lv + 1); }

void PlayerData::Upgrade() {
    lv += 1;
    // lv is already the new level here, so this subtracts the same amount GetUpgradeNeedExp gave
    // before the step.
    exp = std::max(0, exp - NeedExpForLv(lv));
    OnLvUp.Invoke(lv);
}

}  // namespace wg
