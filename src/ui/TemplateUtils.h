#pragma once
// Instantiating a template at once (screens that must exist in the frame they
// are asked for: the loading screen, scene contents).
#include <string_view>

namespace eng {
class GameObject;
}

namespace wg {

// The new node under `parent` (null: a root of the active scene), or null
// (logged) when the template is missing or invalid.
eng::GameObject* InstantiateNow(std::string_view address, eng::GameObject* parent);

}  // namespace wg
