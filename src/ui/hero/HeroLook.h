#pragma once
// How a hero looks on screen. A skeleton stands as the still picture the art
// catalogue holds under the skeleton's address, so the card, the detail view
// and the offers show the same figure; art not drawn yet falls back to a plain
// silhouette instead of the missing-art checker.
#include <string>

#include "meta/HeroConfig.h"

namespace wg::HeroLook {

inline constexpr const char* kFallbackFigure = "hero_guard";
inline constexpr const char* kUnseenFigure = "hero_unseen";

std::string Figure(const HeroConfig& config, bool wokenUp);
// The card's background, or empty for the card's own colour.
std::string CardBackground(const HeroConfig& config);
// The icon of the signature skill, or empty when the hero has none or its art is missing.
std::string SignatureSkillIcon(const HeroConfig& config);
std::string SignatureSkillName(const HeroConfig& config);

}  // namespace wg::HeroLook
