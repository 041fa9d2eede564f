#pragma once
// A shipped battle with the panel manager and the ad facade over the tests'
// ad network: the battle's panels open from their shipped templates and are
// tapped through the dispatcher. Tests enter the battle themselves.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/ui/UiAutomation.h"
#include "platform/ads/AdsManager.h"
#include "skill/BaseSkill.h"
#include "support/ScriptedRewardVideoNetwork.h"
#include "ui/UIManager.h"
#include "world/BattleWorldFixture.h"

namespace test {

class BattlePanelTest : public BattleWorldTest {
protected:
    void SetUp() override {
        BattleWorldTest::SetUp();
        wg::UIManager::CreateIns();
        wg::AdIdConfig ids;
        ids.battleRewardVideoId = "900000002";
        wg::AdsManager::CreateIns(network_, ids);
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

    std::shared_ptr<ScriptedRewardVideoNetwork> network_ = std::make_shared<ScriptedRewardVideoNetwork>();
    eng::ui::UiAutomation ui_;
};

}  // namespace test
