#pragma once
// The area and summon weapons on a small field: the monsters' field of
// EnemyTest (a hero double that notes its hits, monsters built like the
// shipped ones), a real collision scene stepped each frame over the camera,
// an effect layer and an entity layer, and small effect templates of the
// tests' own (a 0.2 s animation each). Skills are held by a `Caster`, which
// runs the real behaviour classes and is stepped each frame like the hero.
#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

#include "collision/ColliderScene.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "entity/EnemyFixture.h"
#include "framework/PoolManager.h"
#include "skill/BaseSkill.h"

namespace test {

// A combatant with the real skill classes; a side of either kind.
class Caster : public wg::Entity {
public:
    std::vector<int> hits;
    void OnDamage(const wg::HitResult& result) override { hits.push_back(result.damage); }
};

// The battle scene's frame for the tests: the collision step, then every
// listed caster's skills.
class FieldStepper : public eng::Component {
public:
    eng::Rect* camera = nullptr;
    std::vector<eng::Handle<wg::Entity>> casters;

protected:
    void Update() override {
        if (wg::BattleManager* battle = wg::BattleManager::Instance(); battle == nullptr || !battle->IsInPlay()) return;
        if (wg::ColliderScene* colliders = wg::ColliderScene::Instance()) colliders->OnUpdate(*camera);
        const float dt = eng::Runtime::Get().time().deltaTime();
        for (const auto& caster : casters) {
            if (wg::Entity* c = caster.Get()) c->OnSkillUpdate(dt);
        }
    }
};

class WeaponTest : public EnemyTest {
protected:
    // Seconds of each test effect's animation.
    static constexpr float kAnimSeconds = 0.2f;
    static constexpr int kDamage = 5;

    void SetUp() override {
        EnemyTest::SetUp();
        eng::GameObject& root = scene().CreateObject("BattleRoot");
        root.AddComponent<wg::ColliderScene>();
        stepper = &root.AddComponent<FieldStepper>();
        stepper->camera = &combat.camera;
        combat.effectLayer = scene().CreateObject("EffectLayer").handle();
        AddEffectTemplates();
        AddMonster("m", R"("hp": 1000)");
        battle().StartBattle();
    }

    // A skill record of one of the weapons, with its test template; `fields`
    // as JSON text overrides or adds fields.
    void AddWeapon(std::string_view id, int skillType, std::string_view fields = "") {
        AddSkillConfig(id, fmt::format(R"("skillType": {}, "damageRange": [5, 5], "cd": 1, "fireBulletCount": 1,
            "targetType": 3, "effectPrefab": "Test/{}"{}{})",
                                       skillType, TemplateOf(skillType), fields.empty() ? "" : ", ", fields));
    }
    static std::string_view TemplateOf(int skillType) {
        switch (skillType) {
            case 1: return "Whip";
            case 5: return "Flash";
            case 7: return "Meteorite";
            case 8: return "Circle";
            case 10: return "Skeleton";
            case 11: return "BirdBoom";
            default: return "None";
        }
    }

    // A caster on the hero's side (or the monsters') at `at`, stepped each frame.
    Caster& MakeCaster(bool heroSide = true, eng::Vec3 at = {}) {
        eng::GameObject& node = scene().CreateObject(heroSide ? "HeroCaster" : "MonsterCaster");
        node.transform().SetPosition(at);
        if (heroSide) {
            auto& box = node.AddComponent<wg::QuadTreeColliderBox>();
            box.size = {0.8f, 0.8f};
            box.SetColliderLayerEnum(wg::ColliderLayerEnum::Player);
        }
        Caster& caster = node.AddComponent<Caster>();
        caster.SetIsPlayer(heroSide);
        caster.SetMaxHp(100);
        caster.SetHp(100);
        stepper->casters.emplace_back(caster);
        return caster;
    }

    // A monster at `at`, the nearest enemy the skills see.
    wg::Enemy& Target(eng::Vec3 at) {
        wg::Enemy& enemy = Spawn("m", at);
        combat.nearest = enemy;
        return enemy;
    }

    // Hits a monster took: every test weapon deals 5.
    static int HitsOn(const wg::Enemy& enemy) { return (enemy.MaxHp() - enemy.Hp()) / kDamage; }

    wg::BaseSkill& Gain(wg::Entity& caster, std::string_view id) {
        wg::BaseSkill* skill = caster.AddOrUpgradeSkill(std::string(id));
        EXPECT_NE(skill, nullptr) << id;
        return *skill;
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / runtime().options().fixedDeltaTime + 0.5f)); }

    // Live objects of the effect pool `pool` (a skill's poolName).
    int ActiveEffects(const std::string& pool) const {
        int count = 0;
        for (const auto& child : combat.effectLayer->children()) {
            if (child->activeSelf() && !child->IsDestroyed() && child->name() == pool) ++count;
        }
        return count;
    }
    int ActiveEffects(const wg::BaseSkill& skill) const { return ActiveEffects(skill.poolName()); }
    // The live effect objects of `skill`, in creation order.
    std::vector<eng::GameObject*> Effects(const wg::BaseSkill& skill) const {
        std::vector<eng::GameObject*> live;
        for (const auto& child : combat.effectLayer->children()) {
            if (child->activeSelf() && !child->IsDestroyed() && child->name() == skill.poolName())
                live.push_back(child.get());
        }
        return live;
    }
    static std::size_t Pooled(const std::string& pool) { return wg::PoolManager::Instance()->InactiveCount(pool); }
    static std::size_t Pooled(const wg::BaseSkill& skill) { return Pooled(skill.poolName()); }

    FieldStepper* stepper = nullptr;

private:
    void AddEffectTemplates() {
        eng::AssetLoader& assets = runtime().assets();
        assets.AddVirtual("Test/Clips", fmt::format(R"({{"states": [
            {{"name": "play", "frames": [{{"sprite": "", "duration": {0}}}]}},
            {{"name": "fall", "loop": true, "frames": [{{"sprite": "", "duration": {0}}}]}},
            {{"name": "boom", "frames": [{{"sprite": "", "duration": {0}}}]}}]}})",
                                                    kAnimSeconds));
        const auto effect = [&assets](std::string_view name, std::string_view box, std::string_view component) {
            assets.AddVirtual(fmt::format("Test/{}", name), fmt::format(R"({{"name": "{}", "components": [
                {{"type": "QuadTreeColliderBox", "size": {}, "useTransformScale": true}},
                {{"type": "SpriteRenderer"}}, {{"type": "Animator", "clips": "Test/Clips"}}, {}]}})",
                                                                        name, box, component));
        };
        effect("Whip", R"({"x": 2, "y": 1})", R"({"type": "SkillEffect_Whip", "animName": "play"})");
        effect("Flash", R"({"x": 1, "y": 1})", R"({"type": "SkillEffect_LightingRing"})");
        effect("Meteorite", R"({"x": 1, "y": 1})",
               R"({"type": "SkillEffect_Meteorite", "FXStartAnim": "fall", "FXBoomAnim": "boom"})");
        effect("Circle", R"({"x": 4, "y": 4})", R"({"type": "SkillEffect_MagicCircle"})");
        effect("BirdBoom", R"({"x": 1.5, "y": 1.5})", R"({"type": "SkillEffect_BirdBoom", "animName": "play"})");
        assets.AddVirtual("Test/Skeleton", R"({"name": "Skeleton", "components": [{"type": "SkillEffect_SkeletonBomb",
                "bombAnimName": "play"}],
            "children": [
                {"name": "Skeleton", "components": [{"type": "QuadTreeColliderBox", "size": {"x": 0.5, "y": 0.5}}]},
                {"name": "Bomb", "components": [{"type": "QuadTreeColliderBox", "size": {"x": 2, "y": 2}},
                    {"type": "SpriteRenderer"}, {"type": "Animator", "clips": "Test/Clips"}]}]})");
    }
};

}  // namespace test
