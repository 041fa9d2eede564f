#pragma once
// The battle world as monsters and skills see it, for tests: a hero entity at
// a settable point, a camera rectangle, a real crowd that the test steps, and
// notes of the removals, drops, numbers and sparks it was asked for. It
// installs itself as both worlds while it lives.
#include <string>
#include <vector>

#include "crowd/Crowd.h"
#include "engine/scene/GameObject.h"
#include "entity/Enemy.h"
#include "entity/IEnemyWorld.h"
#include "skill/ISkillWorld.h"

namespace test {

class FakeCombatWorld final : public wg::IEnemyWorld, public wg::ISkillWorld {
public:
    struct Drop {
        eng::Vec3 pos;
        std::string itemId;
        int count = 0;
        int value = 0;
    };
    struct Number {
        eng::Vec3 pos;
        wg::HpDecNumType type{};
        int num = 0;
    };

    FakeCombatWorld()
        : previousEnemyWorld_(wg::IEnemyWorld::Install(this)), previousSkillWorld_(wg::ISkillWorld::Install(this)) {}
    ~FakeCombatWorld() override {
        wg::IEnemyWorld::Install(previousEnemyWorld_);
        wg::ISkillWorld::Install(previousSkillWorld_);
    }
    FakeCombatWorld(const FakeCombatWorld&) = delete;
    FakeCombatWorld& operator=(const FakeCombatWorld&) = delete;

    wg::Entity* HeroEntity() override { return hero.Get(); }
    eng::Vec3 HeroPosition() const override {
        const wg::Entity* h = hero.Get();
        return h != nullptr ? h->transform().position() : heroPosition;
    }
    eng::Rect CameraBound() const override { return camera; }
    crowd::Crowd& Crowd() override { return crowd; }
    void RemoveMonster(wg::Enemy& enemy) override {
        removed.push_back(&enemy);
        eng::Destroy(enemy.gameObject());
    }
    void DropBattleItem(eng::Vec3 pos, std::string_view itemId, int count, int value) override {
        drops.push_back({pos, std::string(itemId), count, value});
    }
    void ShowHpDecNum(eng::Vec3 pos, wg::HpDecNumType type, int num) override { numbers.push_back({pos, type, num}); }
    void CreateEnemyHitEffect(eng::Vec3 pos) override { sparks.push_back(pos); }

    wg::Entity* GetNearestEnemy() override { return nearest.Get(); }
    wg::Entity* GetRandomEnemy() override { return nearest.Get(); }
    wg::Entity* GetRandomEnemyInCamera() override { return nearest.Get(); }
    eng::GameObject* EffectLayer() override { return effectLayer.Get(); }

    eng::Handle<wg::Entity> hero;
    eng::Vec3 heroPosition;  // used while there is no hero entity
    // A 10 x 16 view centred on the origin.
    eng::Rect camera{-5.0f, -8.0f, 10.0f, 16.0f};
    crowd::Crowd crowd;
    eng::Handle<wg::Entity> nearest;
    eng::Handle<eng::GameObject> effectLayer;

    // Identities only: a removed monster's object is destroyed.
    std::vector<const wg::Enemy*> removed;
    std::vector<Drop> drops;
    std::vector<Number> numbers;
    std::vector<eng::Vec3> sparks;

private:
    wg::IEnemyWorld* previousEnemyWorld_;
    wg::ISkillWorld* previousSkillWorld_;
};

}  // namespace test
