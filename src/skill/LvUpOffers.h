#pragma once
// The level-up offer's rules: which skills a hero may be offered, how many
// cards are usable, the draw, and what taking a card pays. The panel shows
// them; the battle scene pauses the run while it is open.
#include <string>
#include <unordered_map>
#include <vector>

#include "skill/LvUpInfoData.h"

namespace eng {
class Random;
}

namespace wg {

class Entity;

namespace LvUpOffers {

inline constexpr int kMaxOffers = 4;
inline constexpr int kUsualUsableCount = 3;
// A hero holds at most this many weapons and as many passive skills.
inline constexpr int kMaxSkillsOfKind = 6;
// Passive skills are offered only from this battle level on.
inline constexpr int kPassiveFromLv = 4;
inline constexpr int kCoinCardCoins = 35;  // before the coin bonus
inline constexpr int kHpCardHp = 30;
inline constexpr int kRerollDice = 2;
inline constexpr int kTakeAllDice = 4;

using SynthesisDict = std::unordered_map<std::string, std::string>;

// Synthesis partners both ways, from every skill that can synthesise; a later
// record overwrites an earlier one.
SynthesisDict LoadSkillSynthesisDict();

// 4 when a roll in [0, 1] is at most the hero's lucky percent, else 3.
int RollUpInfoCount(const Entity& hero, eng::Random& random);

// At most four offers drawn from the candidates of a hero at battle level
// `heroLv`; a coin card and a heal card when none is left.
std::vector<LvUpInfoData> LoadUpSkillData(const Entity& hero, int heroLv, const SynthesisDict& synthesis,
                                          eng::Random& random);

// Pays one card: heal, coins through the run's coin gain, or the skill added
// or upgraded while the hero has room for it.
void GainLvUpSkillData(const LvUpInfoData& offer, Entity& hero);

}  // namespace LvUpOffers
}  // namespace wg
