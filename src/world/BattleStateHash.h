#pragma once
// A fingerprint of the battle's state: the run's clock and takings, the hero
// (position, hp, level, experience, skills), every live monster and every
// pickup, in their list and scene orders. Two runs that played alike give the
// same value on every machine (floats are hashed by their bits).
#include <cstdint>

namespace wg {

class BattleScene;

std::uint64_t BattleStateHash(const BattleScene& scene);

}  // namespace wg
