#pragma once
// The ad network's deployment settings: the "ads" section of the deployment
// settings asset. The values are assigned to the app by the ad network and
// change per deployment, so none of them lives in code.
#include <string>
#include <string_view>

#include "engine/assets/AssetLoader.h"
#include "engine/json/Json.h"

namespace wg {

struct AdIdConfig {
    static constexpr std::string_view kSection = "ads";

    std::string appId;
    // Code ids (ad slot ids) of the two rewarded-video placements, 9 decimal digits.
    std::string roomRewardVideoId;    // lobby placements, and the default
    std::string battleRewardVideoId;  // placements during or right after a battle
    // Passed with every ad request; the network hands them to reward callbacks.
    std::string userId;
    std::string mediaExtra;
    bool debugMode = false;  // logs details of each loaded ad

    ENG_REFLECT(AdIdConfig, appId, roomRewardVideoId, battleRewardVideoId, userId, mediaExtra, debugMode)

    // A missing or unreadable section, or a malformed code id, is logged and
    // leaves that value empty: shows then answer "no reward".
    static AdIdConfig Load(const eng::AssetLoader& assets);
};

}  // namespace wg
