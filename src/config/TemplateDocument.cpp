#include "config/TemplateDocument.h"

#include "engine/assets/AssetLoader.h"

namespace wg {

using eng::json::Json;

std::optional<Json> ReadTemplateDocument(const ContentCheck& check, const std::string& address) {
    const auto text = check.assets.ReadText(address);
    return text ? eng::json::Parse(*text) : std::nullopt;
}

const Json* FindTemplateComponent(const Json& node, std::string_view type) {
    const auto components = node.find("components");
    if (components == node.end() || !components->is_array()) return nullptr;
    for (const Json& component : *components) {
        const auto found = component.find("type");
        if (found != component.end() && found->is_string() && found->get_ref<const std::string&>() == type)
            return &component;
    }
    return nullptr;
}

}  // namespace wg
