/*
 * Builds the level-up cards and applies the one taken. LoadSkillSynthesisDict prepares the partner
 * lookup that LoadUpSkillData needs; Candidates filters the skill table against the hero, and the
 * draw picks from what remains. RollUpInfoCount is a separate roll and does not shorten the offer
 * list. GainLvUpSkillData checks the hero again when paying, because cards taken earlier may have
 * changed what is held.
 */
#include "skill/LvUpOffers.h"

#include "battle/BattleManager.h"
#include "config/ConfigManager.h"
#include "engine/core/Random.h"
#include "entity/Entity.h"
#include "skill/BaseSkill.h"
#include "skill/SkillConfig.h"
#include "skill/SkillDataManager.h"

namespace wg::LvUpOffers {

namespace {

// Matches by config id and passes over handles whose skill is gone; null means not held.
const BaseSkill* HeldSkill(const Entity& hero, const std::string& id) {
    for (const auto& handle : hero.AllSkillList()) {
        const BaseSkill* skill = handle.Get();
        if (skill != nullptr && skill->GetSkillConfig().id == id) return skill;
    }
    return nullptr;
}

// Weapons and passive skills fill separate lists, so a full set of one leaves room in the other.
int KindCount(const Entity& hero, const SkillConfig& config) {
    const Entity::SkillList& list = config.isPassiveSkill ? hero.PassiveSkillList() : hero.NormalSkillList();
    return static_cast<int>(list.size());
}

bool IsUnlocked(const SkillConfig& config) {
    const SkillDataManager* skills = SkillDataManager::Instance();
    // Without a data manager no skill counts as unlocked, which leaves just the coin and heal
    // cards.
    return skills != nullptr && skills->SkillIsUnlock(config.id);
}

std::vector<LvUpInfoData> Candidates(const Entity& hero, int heroLv, const SynthesisDict& synthesis) {
    // Read once: adding candidates never changes the hero.
    const int normal = static_cast<int>(hero.NormalSkillList().size());
    const int passive = static_cast<int>(hero.PassiveSkillList().size());
    std::vector<LvUpInfoData> candidates;
    for (const auto& record : ConfigManager::Instance()->Table<SkillConfig>().GetAll()) {
        const SkillConfig& config = *record;
        if (config.isSuper || config.isHiddenSkill) continue;
        if (config.isPassiveSkill && heroLv < kPassiveFromLv) continue;
        if (!IsUnlocked(config)) continue;
        // Starts as a new skill at level 1; the branch for a held skill overrides both values.
        LvUpInfoData offer{LvUpItemType::Skill, 1, &config, true, {}};
        if (const BaseSkill* held = HeldSkill(hero, config.id)) {
            if (held->IsMaxLv()) continue;
            offer.lv = held->Lv() + 1;
            offer.isNew = false;
        } else {
            const SkillSynthesis& merge = config.skillSynthesis;
            // Once the merged skill is held, the skill it was made from is not offered as new
            // again.
            if (merge.canSynthesis && HeldSkill(hero, merge.resultSkillId) != nullptr) continue;
            const int ofKind = config.isPassiveSkill ? passive : normal;
            // The limit stops new skills only: a hero with six weapons still gets upgrades for
            // those six.
            if (ofKind >= kMaxSkillsOfKind) continue;
        }
        if (const auto partner = synthesis.find(config.id);
            partner != synthesis.end() && HeldSkill(hero, partner->second) != nullptr)
            offer.canCombinSkillId = partner->second;
        candidates.push_back(std::move(offer));
    }
    return candidates;
}

}  // namespace

SynthesisDict LoadSkillSynthesisDict() {
    SynthesisDict dict;
    for (const auto& record : ConfigManager::Instance()->Table<SkillConfig>().GetAll()) {
        const SkillSynthesis& merge = record->skillSynthesis;
        if (!merge.canSynthesis) continue;
        // If A needs B, A maps to B and B to A. Should C also need B, then B maps to C while A
        // still maps to B.
        dict[record->id] = merge.needSkillId;
        dict[merge.needSkillId] = record->id;
    }
    return dict;
}

int RollUpInfoCount(const Entity& hero, eng::Random& random) {
    return random.Value() <= hero.GetAdditionCount(AdditionType::LuckyUpPercent) ? kMaxOffers : kUsualUsableCount;
}

std::vector<LvUpInfoData> LoadUpSkillData(const Entity& hero, int heroLv, const SynthesisDict& synthesis,
                                          eng::Random& random) {
    std::vector<LvUpInfoData> candidates = Candidates(hero, heroLv, synthesis);
    std::vector<LvUpInfoData> offers;
    while (static_cast<int>(offers.size()) < kMaxOffers && !candidates.empty()) {
        const int pick = random.Range(0, static_cast<int>(candidates.size()) - 1);
        offers.push_back(std::move(candidates[static_cast<std::size_t>(pick)]));
        // Removing the drawn card keeps the offers distinct and drops the entry just moved from.
        // With two candidates the offer is two cards, without filler.
        candidates.erase(candidates.begin() + pick);
    }
    if (offers.empty()) {
        offers.push_back({LvUpItemType::Coin, 0, nullptr, false, {}});
        offers.push_back({LvUpItemType::Hp, 0, nullptr, false, {}});
    }
    return offers;
}

void GainLvUpSkillData(const LvUpInfoData& offer, Entity& hero) {
    switch (offer.type) {
        case LvUpItemType::Hp: hero.AddHp(kHpCardHp, true); break;
        case LvUpItemType::Coin:
            if (BattleManager* battle = BattleManager::Instance()) battle->AddCoin(kCoinCardCoins);
            break;
        case LvUpItemType::Skill: {
            const SkillConfig* config = offer.skillConfig;
            if (config == nullptr) break;
            // A take-all may hold more new skills than the hero has room for.
            if (HeldSkill(hero, config->id) != nullptr || KindCount(hero, *config) < kMaxSkillsOfKind)
                hero.AddOrUpgradeSkill(config->id);
            break;
        }
    }
}

}  // namespace wg::LvUpOffers
