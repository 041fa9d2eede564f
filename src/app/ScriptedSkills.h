#pragma once
// Gives the hero the command line's skills at their levels when a run starts,
// so a developer can look at a weapon at its top level without playing up to it.
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "engine/core/Subscription.h"

namespace wg {
class BaseSkill;
class Entity;
}  // namespace wg

namespace wg::app {

// The skill at `lv` as a player reaches it: gained, then raised one level at
// a time, so that every level's additions apply (restoring a saved run's
// level at once applies the last level's only). Null when there is no such skill.
BaseSkill* GainSkillAtLv(Entity& owner, const std::string& id, int lv);

class ScriptedSkills {
public:
    explicit ScriptedSkills(std::vector<ScriptedSkill> skills);
    ScriptedSkills(const ScriptedSkills&) = delete;
    ScriptedSkills& operator=(const ScriptedSkills&) = delete;

private:
    void OnBattleStart();

    std::vector<ScriptedSkill> skills_;
    eng::Subscription onBattleStart_;
};

}  // namespace wg::app
