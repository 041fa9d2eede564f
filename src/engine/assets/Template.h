#pragma once
// A template: an authored node tree (JSON) from which objects are created.
//
//   {"name": "Enemy", "active": true,
//    "position": {"x": 0, "y": 0, "z": 0}, "rotation": 0, "scale": {"x": 1, "y": 1, "z": 1},
//    "components": [{"type": "SpriteRenderer", "sprite": "slime"}],
//    "children": [ ...nodes... ]}
//
// Every key but "name" is optional. Unknown component types are reported when
// the template loads and skipped when it is instantiated.
#include <memory>
#include <string>
#include <string_view>

#include "engine/json/Json.h"

namespace eng {

class GameObject;
class Scene;
class ComponentRegistry;

class Template {
public:
    // Empty (and logged) when `text` is not a valid node tree.
    static std::shared_ptr<const Template> Decode(std::string_view text, std::string_view address);
    static std::shared_ptr<const Template> FromJson(json::Json root, std::string_view address);

    const std::string& address() const { return address_; }
    const std::string& name() const { return name_; }
    const json::Json& root() const { return root_; }

private:
    std::string address_;
    std::string name_;
    json::Json root_;
};

// Builds the tree under `parent` (nullptr: a root of the active scene). Awake
// runs for every component once the whole tree exists, then OnEnable for the
// active ones.
GameObject& Instantiate(const Template& tmpl, GameObject* parent);
// Clones a live node: its name, transform, active flag, the authored fields of
// its registered components, and its children.
GameObject& Instantiate(const GameObject& original, GameObject* parent);
// The node tree of a live node, as a template would hold it.
json::Json NodeToJson(const GameObject& node, const ComponentRegistry& registry);

}  // namespace eng
