#pragma once
// Bullet weapons on a small field: the monsters' field of the enemy tests, an effect
// layer, bullet templates authored inline, and shooters that run the game's
// own behaviour classes for their skills.
#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

#include "collision/QuadTreeColliderBox.h"
#include "engine/scene/GameObject.h"
#include "entity/EnemyFixture.h"
#include "framework/PoolManager.h"
#include "skill/bullet/Bullet.h"
#include "skill/bullet/BulletMovement.h"

namespace test {

// An entity with a body box that runs its skills as the game does and notes
// the hits it takes.
class Shooter : public wg::Entity {
public:
    std::vector<wg::HitResult> hits;
    eng::Vec3 lastMoveDir{1.0f, 0.0f, 0.0f};

    void OnDamage(const wg::HitResult& result) override { hits.push_back(result); }
    eng::Vec3 GetLastMoveDir() const override { return lastMoveDir; }
};

class BulletFieldTest : public EnemyTest {
protected:
    // A flying bolt with a 0.2 box; "Test/Lob" accelerates, "Test/Flash" stays put.
    static constexpr std::string_view kBolt = R"({"name": "Bolt", "components": [
        {"type": "QuadTreeColliderBox", "size": {"x": 0.2, "y": 0.2}},
        {"type": "BulletLineMovement"}, {"type": "Bullet"}]})";
    static constexpr std::string_view kLob = R"({"name": "Lob", "components": [
        {"type": "QuadTreeColliderBox", "size": {"x": 0.2, "y": 0.2}},
        {"type": "BulletAccelMovement"}, {"type": "Bullet"}]})";
    static constexpr std::string_view kFlash = R"({"name": "Flash", "components": [
        {"type": "QuadTreeColliderBox", "size": {"x": 1, "y": 1}}, {"type": "Bullet"}]})";
    static constexpr std::string_view kPlain = R"({"name": "Plain"})";
    static constexpr std::string_view kElf = R"({"name": "Elf", "components": [
        {"type": "QuadTreeColliderBox", "size": {"x": 0.4, "y": 0.4}}, {"type": "SkillEffect_MagicElves"}]})";

    void SetUp() override {
        EnemyTest::SetUp();
        combat.effectLayer = &scene().CreateObject("EffectLayer");
        runtime().assets().AddVirtual("Test/Bolt", std::string(kBolt));
        runtime().assets().AddVirtual("Test/Lob", std::string(kLob));
        runtime().assets().AddVirtual("Test/Flash", std::string(kFlash));
        runtime().assets().AddVirtual("Test/Plain", std::string(kPlain));
        runtime().assets().AddVirtual("Test/Elf", std::string(kElf));
        battle().StartBattle();
    }

    // A weapon record of `skillType` shooting "Test/Bolt" unless `fields` names another template.
    void AddWeapon(std::string_view id, int skillType, std::string_view fields = "") {
        const bool ownTemplate = fields.find("effectPrefab") != std::string_view::npos;
        AddSkillConfig(
            id, fmt::format(R"("skillType": {}, "damageRange": [4, 4], "cd": 1, "fireBulletCount": 1{}{}{})", skillType,
                            ownTemplate ? "" : R"(, "effectPrefab": "Test/Bolt")", fields.empty() ? "" : ", ", fields));
    }

    Shooter& MakeShooter(bool player, eng::Vec3 at = {}) {
        eng::GameObject& node = scene().CreateObject(player ? "Hero" : "Monster");
        node.transform().SetPosition(at);
        auto& box = node.AddComponent<wg::QuadTreeColliderBox>();
        box.SetColliderLayerEnum(player ? wg::ColliderLayerEnum::Player : wg::ColliderLayerEnum::Enemy);
        auto& shooter = node.AddComponent<Shooter>();
        shooter.SetIsPlayer(player);
        shooter.SetMaxHp(100);
        shooter.SetHp(100);
        return shooter;
    }

    // The skill once its template has loaded and pooled.
    wg::BaseSkill& Arm(wg::Entity& owner, std::string_view id) {
        wg::BaseSkill* skill = owner.AddOrUpgradeSkill(std::string(id));
        EXPECT_NE(skill, nullptr) << id;
        for (int i = 0; i < 10 && !skill->createEndFlag(); ++i) Frames(1);
        EXPECT_TRUE(skill->createEndFlag()) << id;
        return *skill;
    }

    // The flying bullets, in the order they were first taken.
    std::vector<wg::Bullet*> Flying() const {
        std::vector<wg::Bullet*> out;
        for (const auto& child : combat.effectLayer->children()) {
            wg::Bullet* bullet = child->GetComponent<wg::Bullet>();
            if (bullet != nullptr && child->activeSelf() && !bullet->isDead()) out.push_back(bullet);
        }
        return out;
    }
    // Objects of the effect layer still shown: bullets, elves, the shield's picture.
    std::size_t Shown() const {
        std::size_t shown = 0;
        for (const auto& child : combat.effectLayer->children()) shown += child->activeSelf() ? 1 : 0;
        return shown;
    }
    static eng::Vec2 Dir(const wg::Bullet& bullet) { return bullet.movement()->moveDir().xy(); }
    static eng::Vec2 At(const wg::Bullet& bullet) { return bullet.transform().position().xy(); }

    // The collision scene reports the bullet touching `other`.
    static void HitBox(wg::Bullet& bullet, wg::QuadTreeColliderBox& other) {
        bullet.gameObject().GetComponent<wg::QuadTreeColliderBox>()->OnColliderEnterEvent.Invoke(&other);
    }
    static void Hit(wg::Bullet& bullet, wg::Entity& entity) {
        HitBox(bullet, *entity.gameObject().GetComponent<wg::QuadTreeColliderBox>());
    }
};

}  // namespace test
