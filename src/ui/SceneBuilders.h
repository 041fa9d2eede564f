#pragma once
// The launch, lobby and battle scenes: each is built from its template under
// "Scenes/". `createGameEntry` is what the launch scene's start button creates.
#include <functional>
#include <string>
#include <string_view>

namespace eng {
class SceneManager;
}

namespace wg {

void RegisterSceneBuilders(eng::SceneManager& scenes, std::function<void()> createGameEntry);

// The asset address of a scene's template.
std::string SceneTemplateAddress(std::string_view scene);

}  // namespace wg
