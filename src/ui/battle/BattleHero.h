#pragma once
// The hero of the battle on screen, for the battle's panels: null outside a battle.
namespace wg {

class Player;

Player* BattleHero();

}  // namespace wg
