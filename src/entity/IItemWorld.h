#pragma once
// The battle scene as the pickups and the hero see it: who collects an item,
// where a collected item flies, and the texts shown over the hero. The battle
// scene installs itself while it lives; tests install a fake.
#include <string_view>

#include "battle/HpDecNumType.h"
#include "engine/core/Math.h"
#include "framework/Installable.h"

namespace eng {
class GameObject;
}

namespace wg {

class BattleItem;

class IItemWorld : public Installable<IItemWorld> {
public:
    virtual ~IItemWorld() = default;

    // The hero's pick-up or a magnet touched the item; a second call for one item does nothing.
    virtual void GainBattleItem(BattleItem& item) = 0;
    // The node collected items fly to; null before the hero is placed.
    virtual eng::GameObject* HeroNode() = 0;
    virtual void ShowHpDecNum(eng::Vec3 pos, HpDecNumType type, int num) = 0;
    // `count` pickups of `itemId`, each worth `value`, scattered from `pos` (an opened item's extra drop).
    virtual void DropBattleItem(eng::Vec3 pos, std::string_view itemId, int count, int value) = 0;
    // The revive text over the hero.
    virtual void ShowRelifeText() = 0;

protected:
    IItemWorld() = default;
    IItemWorld(const IItemWorld&) = default;
    IItemWorld& operator=(const IItemWorld&) = default;
};

}  // namespace wg
