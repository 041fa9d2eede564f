#pragma once
// Which super weapons the super revive lends a fallen hero: the result of
// every mergeable weapon the hero could still hold, drawn at random.
#include <string>
#include <vector>

#include "skill/SuperWeaponTestConfig.h"

namespace eng {
class Random;
}

namespace wg {

class Entity;

namespace SuperWeaponOffers {

inline constexpr int kMaxReliefRows = 9;

// In registry order: the result of each pickable mergeable weapon that the
// hero does not hold yet, when the hero has room for a new weapon or holds
// that weapon (the super version then takes its place).
std::vector<std::string> ReliefCandidates(const Entity& hero);

// Up to kMaxReliefRows candidates drawn uniformly without repeats; each one
// costs a rewarded video.
std::vector<SuperWeaponItemConfig> DrawReliefRows(const Entity& hero, eng::Random& random);

}  // namespace SuperWeaponOffers
}  // namespace wg
