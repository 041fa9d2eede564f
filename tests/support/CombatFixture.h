#pragma once
// A small battle for combatant and skill tests: the game's managers and the
// battle run with its doubles, a fake battle world installed for monsters and skills, and helpers that author
// skill, monster and item records inline. `TestEntity` runs every weapon
// config as a `CountingSkill`, a skill of the tests' own that notes its fires
// and level-ups and goes through the base fire loop.
#include <fmt/format.h>

#include <string>
#include <string_view>

#include "battle/BattleRunFixture.h"
#include "engine/scene/GameObject.h"
#include "entity/Entity.h"
#include "skill/BaseSkill.h"
#include "skill/SkillConfig.h"
#include "support/FakeCombatWorld.h"

namespace test {

class CountingSkill : public wg::BaseSkill {
public:
    int fires = 0;
    int lvUps = 0;
    int removals = 0;

protected:
    void OnFire() override { ++fires; }
    void OnLvUp() override {
        ++lvUps;
        BaseSkill::OnLvUp();
    }
    void OnRemoveSkill() override {
        ++removals;
        BaseSkill::OnRemoveSkill();
    }
};

class TestEntity : public wg::Entity {
public:
    using Entity::AddSkill;

protected:
    wg::BaseSkill& CreateSkill(eng::GameObject& node, const wg::SkillConfig& config) override {
        if (config.isPassiveSkill) return Entity::CreateSkill(node, config);
        return node.AddComponent<CountingSkill>();
    }
};

// The battle run's doubles come from BattleRunTest (`world`, `log`); `combat`
// is the world the monsters and skills see.
class CombatTest : public BattleRunTest {
protected:
    // A skill record: `fields` is JSON text of the fields besides the id, e.g.
    // R"("isPassiveSkill": true)".
    void AddSkillConfig(std::string_view id, std::string_view fields = "") {
        DispatchConfig("SkillConfig", fmt::format(R"({{"id": "{}"{}{}}})", id, fields.empty() ? "" : ", ", fields));
    }
    const wg::SkillConfig& SkillConfigOf(std::string_view id) {
        return *wg::ConfigManager::Instance()->Table<wg::SkillConfig>().Get(id);
    }

    TestEntity& MakeEntity(std::string name = "Entity") {
        return scene().CreateObject(std::move(name)).AddComponent<TestEntity>();
    }
    static CountingSkill& Counting(wg::BaseSkill* skill) {
        auto* counting = dynamic_cast<CountingSkill*>(skill);
        EXPECT_NE(counting, nullptr);
        return *counting;
    }
    // A weapon ready to fire, as if its template had loaded.
    static CountingSkill& Ready(wg::BaseSkill* skill) {
        CountingSkill& counting = Counting(skill);
        counting.CreateEnd();
        return counting;
    }

    FakeCombatWorld combat;
};

}  // namespace test
