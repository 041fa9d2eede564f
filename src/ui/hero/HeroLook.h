#pragma once
// How a hero looks on screen. A skeleton stands as the still picture the art
// catalogue holds under the skeleton's address, so the card, the detail view
// and the offers show the same figure; art not drawn yet falls back to a plain
// silhouette instead of the missing-art checker.
#include <string>
#include <string_view>

#include "meta/HeroConfig.h"

namespace eng {
class GameObject;
}

namespace wg::HeroLook {

inline constexpr const char* kFallbackFigure = "hero_guard";
inline constexpr const char* kUnknownSkillIcon = "icon_skill";

// Whether the art catalogue draws a sprite of that name.
bool HasArt(const std::string& name);
std::string Figure(const HeroConfig& config, bool wokenUp);
// The card's background, or empty for the card's own colour.
std::string CardBackground(const HeroConfig& config);
// The icon of the signature skill (a plain one while its art is missing), or empty without one.
std::string SignatureSkillIcon(const HeroConfig& config);
std::string SignatureSkillName(const HeroConfig& config);

// The hero's figure on the Image at `figurePath` (woken up in WakeUp) and the
// hero on the RoleInfo at `infoPath`, both below `root`.
void ShowHero(const eng::GameObject& root, std::string_view figurePath, std::string_view infoPath,
              const std::string& heroId);
// Config order of the hero screens: by the id's number.
bool ByNumericId(const std::string& a, const std::string& b);

}  // namespace wg::HeroLook
