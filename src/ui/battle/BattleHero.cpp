/*
 * Reads the player through the scene singleton on every call and keeps no pointer.
 */
#include "ui/battle/BattleHero.h"

#include "world/BattleScene.h"

namespace wg {

Player* BattleHero() {
    const BattleScene* scene = BattleScene::Instance();
    return scene != nullptr ? scene->player() : nullptr;
}

}  // namespace wg
