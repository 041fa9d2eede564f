#pragma once
// One card of the level-up offer.
#include <cstdint>
#include <string>

namespace wg {

struct SkillConfig;

enum class LvUpItemType : std::int32_t { Skill = 1, Coin = 2, Hp = 3 };

struct LvUpInfoData {
    LvUpItemType type = LvUpItemType::Skill;
    int lv = 0;                                // the skill's level once taken
    const SkillConfig* skillConfig = nullptr;  // for Skill; config records live for the whole process
    bool isNew = false;                        // the hero does not hold the skill yet
    std::string canCombinSkillId;              // the held synthesis partner, or empty
};

}  // namespace wg
