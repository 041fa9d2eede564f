/*
 * Looks things up in a JSON tree where a node lists its parts under "components" and its sub-nodes
 * under "children". The node lookups return pointers into the caller's document, usable only while
 * that document lives unchanged, and answer null for an absent entry and a wrongly shaped one
 * alike. The field readers treat a wrong type as absent too. HasClipState loads its own document
 * through Read and hands out no pointer into it.
 */
#include "config/TemplateDocument.h"

namespace wg::template_document {

using eng::json::Json;

std::optional<Json> Read(const eng::AssetLoader& assets, const std::string& address) {
    const auto text = assets.ReadText(address);
    return text ? eng::json::Parse(*text) : std::nullopt;
}

const Json* FindComponent(const Json& node, std::string_view type) {
    const auto components = node.find("components");
    if (components == node.end() || !components->is_array()) return nullptr;
    for (const Json& component : *components) {
        const auto found = component.find("type");
        if (found != component.end() && found->is_string() && found->get_ref<const std::string&>() == type)
            return &component;
    }
    return nullptr;
}

const Json* FindComponentDeep(const Json& node, std::string_view type) {
    if (const Json* here = FindComponent(node, type)) return here;
    const auto children = node.find("children");
    if (children == node.end() || !children->is_array()) return nullptr;
    for (const Json& child : *children) {
        if (const Json* below = FindComponentDeep(child, type)) return below;
    }
    return nullptr;
}

// An empty path gives `node` itself. "a/" resolves like "a", while "/a" first looks for a child
// with an empty name.
const Json* FindNode(const Json& node, std::string_view path) {
    const Json* at = &node;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        // For "a/b" the first turn takes "a" and leaves "b". The second finds no slash and must
        // empty the path explicitly: npos + 1 wraps to 0, which would keep "b" and search for it
        // again below itself.
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const auto children = at->find("children");
        if (children == at->end() || !children->is_array()) return nullptr;
        const Json* next = nullptr;
        for (const Json& child : *children) {
            const auto childName = child.find("name");
            if (childName != child.end() && childName->is_string() &&
                childName->get_ref<const std::string&>() == name) {
                next = &child;
                // The first child of that name wins with no backtracking: if it lacks the rest of
                // the path, a later namesake is not tried.
                break;
            }
        }
        if (next == nullptr) return nullptr;
        at = next;
    }
    return at;
}

std::string StringField(const Json& object, std::string_view key) {
    const auto found = object.find(std::string(key));
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

float NumberField(const Json& object, std::string_view key, float fallback) {
    const auto found = object.find(key);
    return found != object.end() && found->is_number() ? found->get<float>() : fallback;
}

bool BoolField(const Json& object, std::string_view key, bool fallback) {
    const auto found = object.find(key);
    return found != object.end() && found->is_boolean() ? found->get<bool>() : fallback;
}

const Json* EnabledComponent(const Json& node, std::string_view type) {
    const Json* component = FindComponent(node, type);
    if (component == nullptr) return nullptr;
    const auto enabled = component->find("enabled");
    // Only an explicit false turns a component off. Since just the first of the type is looked at,
    // a second, enabled one does not stand in for it.
    return enabled != component->end() && enabled->is_boolean() && !enabled->get<bool>() ? nullptr : component;
}

bool HasClipState(const eng::AssetLoader& assets, const std::string& clips, std::string_view state) {
    const auto document = Read(assets, clips);
    if (!document || !document->is_object() || !document->contains("states")) return false;
    const Json& states = (*document)["states"];
    if (!states.is_array()) return false;
    for (const Json& s : states) {
        if (StringField(s, "name") == state) return true;
    }
    return false;
}

}  // namespace wg::template_document
