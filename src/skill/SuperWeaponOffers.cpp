/*
 * Builds the list of super weapons a hero could take, then draws rows from it at random. Both
 * steps read the hero and the skill table without changing either.
 */
#include "skill/SuperWeaponOffers.h"

#include "config/ConfigManager.h"
#include "engine/core/Random.h"
#include "entity/Entity.h"
#include "skill/LvUpOffers.h"
#include "skill/SkillConfig.h"

namespace wg::SuperWeaponOffers {

std::vector<std::string> ReliefCandidates(const Entity& hero) {
    const bool hasRoom = static_cast<int>(hero.NormalSkillList().size()) < LvUpOffers::kMaxSkillsOfKind;
    std::vector<std::string> candidates;
    for (const auto& record : ConfigManager::Instance()->Table<SkillConfig>().GetAll()) {
        const SkillConfig& weapon = *record;
        if (weapon.isHiddenSkill || weapon.isPassiveSkill || weapon.isSuper || !weapon.skillSynthesis.canSynthesis)
            continue;
        const std::string& super = weapon.skillSynthesis.resultSkillId;
        if (hero.GetSkillById(super) != nullptr) continue;
        // With every weapon slot taken, only a weapon already held qualifies, since its super
        // version needs no extra slot.
        if (hasRoom || hero.GetSkillById(weapon.id) != nullptr) candidates.push_back(super);
    }
    return candidates;
}

std::vector<SuperWeaponItemConfig> DrawReliefRows(const Entity& hero, eng::Random& random) {
    std::vector<std::string> candidates = ReliefCandidates(hero);
    std::vector<SuperWeaponItemConfig> rows;
    // Stops at the row limit or when candidates run out: 4 candidates give 4 rows, 12 give 9.
    while (static_cast<int>(rows.size()) < kMaxReliefRows && !candidates.empty()) {
        const int pick = random.Range(0, static_cast<int>(candidates.size()) - 1);
        // The id is moved out first and its emptied slot erased after, so a drawn entry cannot
        // come up again.
        rows.push_back({std::move(candidates[static_cast<std::size_t>(pick)]), true});
        candidates.erase(candidates.begin() + pick);
    }
    return rows;
}

}  // namespace wg::SuperWeaponOffers
