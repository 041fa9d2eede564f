#pragma once
// The elves: a ring of elves orbiting the owner, evenly spaced, one ring per
// cooldown; a super skill's ring comes once, at once, and stays.
#include "skill/BaseSkill.h"

namespace wg {

class Skill_MagicElves final : public BaseSkill {
protected:
    void OnCreateEnd() override;
    void OnFire() override;

private:
    void SpawnRing();
};

}  // namespace wg
