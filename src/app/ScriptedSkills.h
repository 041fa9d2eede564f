#pragma once
// Gives the hero the command line's skills at their levels when a run starts,
// so a developer can look at a weapon at its top level without playing up to it.
#include <vector>

#include "app/CommandLine.h"
#include "engine/core/Subscription.h"

namespace wg::app {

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
