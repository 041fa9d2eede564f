#pragma once
// The hero's name, description, signature skill and woken-up badge. It follows
// the hero's state while shown.
//
// Layout below its node: Name, Desc, Skill (Skill/Icon, Skill/Name), WakeUpBadge.
#include <string>

#include "engine/json/Reflect.h"
#include "engine/scene/Component.h"

namespace wg {

class RoleInfo : public eng::Component {
public:
    // The offers of a hero not found yet still tell who it is.
    bool forceUseNormalDesc = false;  // authored

    void SetHero(std::string heroId);
    const std::string& heroId() const { return heroId_; }

    ENG_REFLECT(RoleInfo, forceUseNormalDesc)

protected:
    // Listens while shown.
    void OnEnable() override;

private:
    void Refresh();
    void OnHeroStateChange(const std::string& heroId);

    std::string heroId_;
};

}  // namespace wg
