/*
 * Derives two values from a hero's saved record and the config tables, the seconds left on the
 * share timer and the merged wake-up modifiers, without changing the record.
 */
#include "meta/HeroData.h"

#include <algorithm>

#include "config/ConfigManager.h"
#include "engine/core/Saturating.h"
#include "meta/AttributeAdditionCountConfig.h"
#include "meta/HeroConfig.h"

namespace wg {

std::int64_t HeroData::GetShareUnlockLeftTime() const {
    const HeroConfig* config = ConfigManager::Instance()->Table<HeroConfig>().Get(id);
    if (config == nullptr || state != HeroState::NeedUnlock || config->unlockType != HeroUnlockType::Share) return 0;
    // With a need of 100, a wait of 30 leaves 70, and a wait of 130 gives -30, which is raised to
    // 0.
    const std::int64_t waited = eng::SaturatingSub(TimeUtils::GetNowTimestamp(), findHeroTime);
    const std::int64_t need = config->shareNeedTime;
    // A find time after now (the clock was set back) never stretches the wait past its length.
    return std::max<std::int64_t>(0, std::min(need, eng::SaturatingSub(need, waited)));
}

std::vector<AdditionCount> HeroData::GetWakeUpAdditionCountList() const {
    const auto& attributes = ConfigManager::Instance()->Table<AttributeAdditionCountConfig>();
    std::vector<AdditionCount> list;
    for (const std::string& attributeId : wakeUpAttributeList) {
        if (const AttributeAdditionCountConfig* config = attributes.Get(attributeId))
            list.insert(list.end(), config->additionCountList.begin(), config->additionCountList.end());
    }
    // The stable sort keeps modifiers of equal level in slot order, and within one slot in their
    // config order.
    std::stable_sort(list.begin(), list.end(),
                     [](const AdditionCount& a, const AdditionCount& b) { return a.lv < b.lv; });
    return list;
}

}  // namespace wg
