#pragma once
// A button that enters the lobby or the battle scene: the stand-in for the
// lobby's and the battle screen's own controls while those screens are not
// built.
#include <string>

#include "engine/json/Reflect.h"
#include "engine/scene/Component.h"

namespace wg {

class SceneButton : public eng::Component {
public:
    std::string enterScene;  // authored: "LobbyScene" or "BattleScene"

    void OnClick();

    ENG_REFLECT(SceneButton, enterScene)

protected:
    void Awake() override;
};

}  // namespace wg
