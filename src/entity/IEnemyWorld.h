#pragma once
// The battle scene as the monsters see it: the hero they chase and touch, the
// camera they leave, the crowd they walk in, and where their deaths and hits
// show. The battle scene installs itself while it lives; tests install a fake.
//
// The world owns the crowd and steps it once per frame, before the monsters.
// A monster adds its agent at Init and removes it when its object is
// destroyed, through the world installed then: a world uninstalls itself
// before its crowd goes away.
#include <string_view>

#include "battle/HpDecNumType.h"
#include "crowd/Crowd.h"
#include "engine/core/Math.h"
#include "framework/Installable.h"

namespace wg {

class Enemy;
class Entity;

class IEnemyWorld : public Installable<IEnemyWorld> {
public:
    virtual ~IEnemyWorld() = default;

    // The hero, or null before it is placed.
    virtual Entity* HeroEntity() = 0;
    virtual eng::Vec3 HeroPosition() const = 0;
    // The camera's world rectangle of this frame.
    virtual eng::Rect CameraBound() const = 0;
    virtual crowd::Crowd& Crowd() = 0;

    // Lists the monster for removal at the next safe point and destroys its object.
    virtual void RemoveMonster(Enemy& enemy) = 0;
    // `count` pickups of `itemId`, each worth `value`, scattered from `pos`.
    virtual void DropBattleItem(eng::Vec3 pos, std::string_view itemId, int count, int value) = 0;
    virtual void ShowHpDecNum(eng::Vec3 pos, HpDecNumType type, int num) = 0;
    // One spark from the pool "EnemyHit".
    virtual void CreateEnemyHitEffect(eng::Vec3 pos) = 0;

protected:
    IEnemyWorld() = default;
    IEnemyWorld(const IEnemyWorld&) = default;
    IEnemyWorld& operator=(const IEnemyWorld&) = default;
};

}  // namespace wg
