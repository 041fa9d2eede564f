#pragma once
// The battle scene as the skills see it: whom to aim at and where their
// effects live. The battle scene installs itself while it lives; tests install
// a fake. The entities answered are valid for the calling frame: keep a handle
// to hold on to one.
#include "engine/core/Math.h"
#include "framework/Installable.h"

namespace eng {
class GameObject;
}

namespace wg {

class Entity;

class ISkillWorld : public Installable<ISkillWorld> {
public:
    virtual ~ISkillWorld() = default;

    // The hero, or null before it is placed.
    virtual Entity* HeroEntity() = 0;
    // Null when there is no live monster.
    virtual Entity* GetNearestEnemy() = 0;
    virtual Entity* GetRandomEnemy() = 0;
    // Null when no monster is on screen.
    virtual Entity* GetRandomEnemyInCamera() = 0;
    // The camera's world rectangle of this frame.
    virtual eng::Rect CameraBound() const = 0;
    // Parent of bullets and effects.
    virtual eng::GameObject* EffectLayer() = 0;

protected:
    ISkillWorld() = default;
    ISkillWorld(const ISkillWorld&) = default;
    ISkillWorld& operator=(const ISkillWorld&) = default;
};

}  // namespace wg
