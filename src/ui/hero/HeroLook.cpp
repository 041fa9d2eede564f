/*
 * Chooses the pictures and names that stand for a hero, checking that a sprite exists before
 * naming it. ShowHero applies the figure to a panel and passes the hero's id to its RoleInfo; the
 * other functions return names for callers to use.
 */
#include "ui/hero/HeroLook.h"

#include <charconv>

#include "config/ConfigManager.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "meta/HeroManager.h"
#include "skill/SkillConfig.h"
#include "ui/PanelWidgets.h"
#include "ui/hero/RoleInfo.h"

namespace wg::HeroLook {

namespace {

const SkillConfig* SignatureSkill(const HeroConfig& config) {
    const std::string& id = config.FirstSkillId();
    return id.empty() ? nullptr : ConfigManager::Instance()->Table<SkillConfig>().Get(id);
}

}  // namespace

bool HasArt(const std::string& name) { return !name.empty() && eng::Runtime::Get().render().sprites().Contains(name); }

// Tries the woken figure first, then the normal one, then the fallback, so a woken hero without
// woken art still gets a figure.
std::string Figure(const HeroConfig& config, bool wokenUp) {
    const std::string& woken = config.heroUpgradeSpine.address();
    if (wokenUp && HasArt(woken)) return woken;
    const std::string& normal = config.heroSpine.address();
    return HasArt(normal) ? normal : kFallbackFigure;
}

std::string CardBackground(const HeroConfig& config) {
    const std::string& bg = config.bgSprite.address();
    return HasArt(bg) ? bg : std::string();
}

// Empty means the hero has no signature skill; a skill whose icon has no art gets the unknown icon
// instead.
std::string SignatureSkillIcon(const HeroConfig& config) {
    const SkillConfig* skill = SignatureSkill(config);
    if (skill == nullptr) return {};
    return HasArt(skill->icon.address()) ? skill->icon.address() : std::string(kUnknownSkillIcon);
}

std::string SignatureSkillName(const HeroConfig& config) {
    const SkillConfig* skill = SignatureSkill(config);
    return skill != nullptr ? skill->skillName : std::string();
}

void ShowHero(const eng::GameObject& root, std::string_view figurePath, std::string_view infoPath,
              const std::string& heroId) {
    if (const HeroConfig* config = ConfigManager::Instance()->Table<HeroConfig>().Get(heroId)) {
        const bool woken = HeroManager::Instance()->GetHeroData(heroId).state == HeroState::WakeUp;
        SetSpriteAt(root, figurePath, Figure(*config, woken));
    }
    // Runs even for an id without a config, in which case the figure is left as it was.
    eng::GameObject* info = FindWidget(root, infoPath);
    if (auto* roleInfo = info != nullptr ? info->GetComponent<RoleInfo>() : nullptr) roleInfo->SetHero(heroId);
}

// Compares by value, so "9" comes before "10", which string order would reverse. An id that
// doesn't start with a number counts as 0.
bool ByNumericId(const std::string& a, const std::string& b) {
    long long x = 0;
    long long y = 0;
    std::from_chars(a.data(), a.data() + a.size(), x);
    std::from_chars(b.data(), b.data() + b.size(), y);
    return x < y;
}

}  // namespace wg::HeroLook
