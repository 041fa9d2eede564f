#pragma once
// The hero as the battle run sees it: the additions that scale its takings,
// its hp and skills for the resume record and the end-of-run tasks, and the
// pickups that act on it.
#include <string>
#include <vector>

#include "battle/SkillLv.h"
#include "engine/core/Math.h"
#include "types/AdditionCount.h"
#include "types/AdditionType.h"

namespace wg {

// The hero's weapons (skills neither hidden nor passive), split by whether
// their config makes them super weapons; a weapon without a config counts in neither.
struct NormalSkillCounts {
    int normal = 0;
    int super = 0;
};

class IBattleHero {
public:
    virtual ~IBattleHero() = default;

    // The hero's summed addition of one kind (0 when none).
    virtual float GetAdditionCount(AdditionType type) const = 0;
    virtual void AddAdditionCount(const AdditionCount& addition) = 0;
    virtual int Hp() const = 0;
    // Heals up to the maximum; with `recordAddHp` the full value counts
    // towards the battle's healing statistic.
    virtual void AddHp(int value, bool recordAddHp) = 0;
    // Gains the skill at level 1 or raises it one level (the skill pickup).
    virtual void GainOrUpgradeSkill(const std::string& skillId) = 0;
    virtual eng::Vec3 Position() const = 0;
    virtual void SetPosition(eng::Vec3 position) = 0;
    // Every skill the hero holds, all kinds, with its level.
    virtual std::vector<SkillLv> HeldSkills() const = 0;
    virtual NormalSkillCounts CountNormalSkills() const = 0;

protected:
    IBattleHero() = default;
    IBattleHero(const IBattleHero&) = default;
    IBattleHero& operator=(const IBattleHero&) = default;
};

}  // namespace wg
