#pragma once
// The rules of the autoplay player, in one place so that balance runs change
// them here: how it steers, which level-up card it takes. Pure functions of
// what the screen shows, so the same battle plays the same way every time.
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "skill/LvUpInfoData.h"

namespace wg::app::AutoplayRules {

// World units: monsters nearer than this push the hero away, nearer ones harder.
inline constexpr float kThreatRadius = 4.0f;
// How hard the nearest gem pulls against the monsters' push.
inline constexpr float kGemPull = 0.6f;
// Below this the hero stands still rather than jitter.
inline constexpr float kMinHeading = 0.05f;
// Battle seconds the player steers for; then it puts the phone down and the
// monsters end the run, so every autoplay run reaches its result.
inline constexpr int kPlaySeconds = 180;
// A player reads a panel before tapping it (unscaled seconds).
inline constexpr double kPanelThinkSeconds = 0.75;
// The result is read once its 2 s cross-fade has ended.
inline constexpr double kResultThinkSeconds = 3.0;

// A unit heading, or zero: away from the monsters within the threat radius
// (each weighted by 1 / distance²), towards the nearest gem.
eng::Vec2 Heading(eng::Vec2 hero, std::span<const eng::Vec2> monsters, std::optional<eng::Vec2> nearestGem);

// The nearest of `points` to `from`, or none.
std::optional<eng::Vec2> Nearest(eng::Vec2 from, std::span<const eng::Vec2> points);

// Index of the card to take among the first `usable`: an upgrade of a held
// weapon, then a new weapon, then a passive skill, then coins, then healing;
// the leftmost wins a tie. -1 when none is usable.
int PickCard(const std::vector<LvUpInfoData>& offers, int usable);

}  // namespace wg::app::AutoplayRules
