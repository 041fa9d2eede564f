#include "ui/hero/HeroLook.h"

#include "config/ConfigManager.h"
#include "engine/runtime/Runtime.h"
#include "skill/SkillConfig.h"

namespace wg::HeroLook {

namespace {

bool HasArt(const std::string& name) { return !name.empty() && eng::Runtime::Get().render().sprites().Contains(name); }

const SkillConfig* SignatureSkill(const HeroConfig& config) {
    const std::string& id = config.FirstSkillId();
    return id.empty() ? nullptr : ConfigManager::Instance()->Table<SkillConfig>().Get(id);
}

}  // namespace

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

std::string SignatureSkillIcon(const HeroConfig& config) {
    const SkillConfig* skill = SignatureSkill(config);
    return skill != nullptr && HasArt(skill->icon.address()) ? skill->icon.address() : std::string();
}

std::string SignatureSkillName(const HeroConfig& config) {
    const SkillConfig* skill = SignatureSkill(config);
    return skill != nullptr ? skill->skillName : std::string();
}

}  // namespace wg::HeroLook
