#pragma once
// A shipped battle with the panel manager and the ad facade over the tests'
// ad network: the battle's panels open from their shipped templates and are
// tapped through the dispatcher. Tests enter the battle themselves.
#include <cstdint>
#include <string>

#include "skill/BaseSkill.h"
#include "support/PanelsWithAds.h"
#include "ui/UIManager.h"
#include "world/BattleWorldFixture.h"

namespace test {

class BattlePanelTest : public BattleWorldTest, protected PanelsWithAds {
protected:
    void SetUp() override {
        BattleWorldTest::SetUp();
        InstallPanelsAndAds();
        Frames(1);
    }

    // Enters as a player does: the trial and the opening boss tip are tapped away.
    wg::BattleScene& EnterBattle(const std::string& levelId = "1", const std::string& heroId = "1",
                                 std::uint64_t runSeed = 7) {
        wg::BattleScene& scene = BattleWorldTest::EnterBattle(levelId, heroId, runSeed);
        TapAwayTheStartPanels();
        return scene;
    }

    wg::UIManager& panels() { return *wg::UIManager::Instance(); }
    // The hero's level of a skill, 0 when not held.
    int HeldLv(const std::string& id) {
        const wg::BaseSkill* skill = hero().GetSkillById(id);
        return skill != nullptr ? skill->Lv() : 0;
    }
};

}  // namespace test
