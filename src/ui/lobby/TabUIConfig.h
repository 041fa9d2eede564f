#pragma once
// One page of the lobby strip: which panel the page opens. The list is authored
// on the lobby scene, so a page's content is a template of its own.
#include <string>

#include "engine/json/Reflect.h"
#include "ui/LobbyTabEnum.h"

namespace wg {

struct TabUIConfig {
    LobbyTabEnum tabEnum = LobbyTabEnum::Room;
    std::string uiPath;  // panel name under UI/
    ENG_REFLECT(TabUIConfig, tabEnum, uiPath)
};

}  // namespace wg
