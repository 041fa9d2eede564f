#pragma once
// Monsters on a small field: records authored inline, a hero entity with a
// body box that notes the hits it takes, and monsters built the way their
// templates are (box, animation switcher, picture, shadow, then the Enemy).
#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameComponents.h"
#include "battle/BattleManager.h"
#include "battle/MonsterConfig.h"
#include "collision/QuadTreeColliderBox.h"
#include "engine/assets/Template.h"
#include "engine/render/SpriteRenderer.h"
#include "entity/Enemy.h"
#include "entity/EnemyAnim.h"
#include "support/CombatFixture.h"

namespace test {

class HeroDouble : public TestEntity {
public:
    std::vector<int> hits;
    void OnDamage(const wg::HitResult& result) override { hits.push_back(result.damage); }
};

class EnemyTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        wg::RegisterGameComponents(runtime().components());
        DispatchConfig("BattleConfig", R"({"dropBoxId": "box"})");
        AddLevel(1.0f, 1.0f);
        battle().LevelData().InitLevelId("T");
        eng::GameObject& heroNode = scene().CreateObject("Hero");
        heroBox = &heroNode.AddComponent<wg::QuadTreeColliderBox>();
        heroBox->SetColliderLayerEnum(wg::ColliderLayerEnum::Player);
        hero = &heroNode.AddComponent<HeroDouble>();
        hero->SetIsPlayer(true);
        hero->SetMaxHp(100);
        hero->SetHp(100);
        combat.hero = hero;
    }

    // The run's level "T", which spawns nothing by itself.
    void AddLevel(float monsterHpRatio, float dropRatio) {
        DispatchConfig("LevelConfig", fmt::format(R"({{"id": "T", "repeatSpawnConfig": "900-900",
            "onceSpawnConfig": "900-900", "monsterHpRatio": {}, "dropRatio": {}}})",
                                                  monsterHpRatio, dropRatio));
        battle().LevelData().InitLevelId("T");
    }

    // A monster record: `fields` besides the id, as JSON text.
    void AddMonster(std::string_view id, std::string_view fields = "") {
        DispatchConfig("MonsterConfig",
                       fmt::format(R"({{"id": "{}", "hp": 10, "speed": 1, "damage": 5, "damageInterval": 1{}{}}})", id,
                                   fields.empty() ? "" : ", ", fields));
    }
    void AddItem(std::string_view id, std::string_view fields) {
        DispatchConfig("BattleItemConfig", fmt::format(R"({{"id": "{}", {}}})", id, fields));
    }

    // A monster of record `id` from a template like the shipped ones: body
    // box, animation switcher, shadow and picture children.
    wg::Enemy& Spawn(std::string_view id, eng::Vec3 at = {3, 0, 0}) {
        static constexpr std::string_view kTemplate = R"({
            "name": "Monster",
            "components": [
                {"type": "QuadTreeColliderBox", "colliderLayerEnum": 3, "size": {"x": 0.8, "y": 0.8}},
                {"type": "EnemyAnim"},
                {"type": "Enemy", "shadowGo": "Shadow", "spriteTransform": "Picture", "agentRadius": 0.4}
            ],
            "children": [
                {"name": "Shadow"},
                {"name": "Picture", "components": [{"type": "SpriteRenderer"}]}
            ]})";
        const auto tmpl = eng::Template::Decode(kTemplate, "Test/Monster");
        eng::GameObject& node = eng::Instantiate(*tmpl, nullptr);
        node.transform().SetPosition(at);
        auto& enemy = *node.GetComponent<wg::Enemy>();
        enemy.InitMonsterConfig(*wg::ConfigManager::Instance()->Table<wg::MonsterConfig>().Get(id));
        enemy.Init();
        return enemy;
    }

    // The monster touches the hero's body box, as the collision scene reports it.
    void Touch(wg::Enemy& enemy) {
        enemy.gameObject().GetComponent<wg::QuadTreeColliderBox>()->OnColliderEnterEvent.Invoke(heroBox);
    }
    void Untouch(wg::Enemy& enemy) {
        enemy.gameObject().GetComponent<wg::QuadTreeColliderBox>()->OnColliderExitEvent.Invoke(heroBox);
    }
    static eng::render::SpriteRenderer& Picture(wg::Enemy& enemy) {
        return *enemy.gameObject().Find("Picture")->GetComponent<eng::render::SpriteRenderer>();
    }
    // Frames of the battle scene, `n` times by `dt`: the crowd steps, then the
    // monster. A monster's wish of one frame moves it in the next.
    void Step(wg::Enemy& enemy, float dt, int n = 1) {
        for (int i = 0; i < n; ++i) {
            combat.crowd.Step(dt);
            enemy.OnUpdate(dt);
        }
    }
    bool Removed(const wg::Enemy& enemy) const {
        return std::find(combat.removed.begin(), combat.removed.end(), &enemy) != combat.removed.end();
    }

    HeroDouble* hero = nullptr;
    wg::QuadTreeColliderBox* heroBox = nullptr;
};

}  // namespace test
