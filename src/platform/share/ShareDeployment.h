#pragma once
// The share platform's deployment settings: the "share" section of the
// deployment settings asset. The share platform issues the template ids and
// the landing page belongs to the store listing, so both change per deployment.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/assets/AssetLoader.h"
#include "engine/json/Reflect.h"

namespace wg {

// Template ids of the message shares that name one: 18 lowercase letters or digits.
struct ShareTemplateId {
    std::string shareFriend;  // friend invitation
    std::string shareHero;    // hero unlock
    ENG_REFLECT(ShareTemplateId, shareFriend, shareHero)
};

struct ShareDeployment {
    static constexpr std::string_view kSection = "share";
    static constexpr std::size_t kTemplateIdLength = 18;

    // The web page that leads new players to the game; an https address.
    std::string landingPageUrl;
    ShareTemplateId templateIds;
    ENG_REFLECT(ShareDeployment, landingPageUrl, templateIds)
};

// The share section. A missing or unreadable section, a template id of the
// wrong form or a landing page that is not an https address is logged with
// its key and left empty, so nothing is ever sent with it.
ShareDeployment LoadShareDeployment(const eng::AssetLoader& assets);

}  // namespace wg
