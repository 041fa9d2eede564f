#pragma once
// Reading authored templates and clip sets as JSON documents, for the content
// checks: finding components and nodes the way instantiation would.
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/AssetLoader.h"
#include "engine/json/Json.h"

namespace wg::template_document {

// The asset's text as JSON; nothing when it is missing or not JSON.
std::optional<eng::json::Json> Read(const eng::AssetLoader& assets, const std::string& address);

// The first component of `type` on `node`, or null.
const eng::json::Json* FindComponent(const eng::json::Json& node, std::string_view type);
// The first component of `type` on `node` or below, depth first.
const eng::json::Json* FindComponentDeep(const eng::json::Json& node, std::string_view type);
// The descendant at a "/"-separated path of names, as GameObject::Find resolves it.
const eng::json::Json* FindNode(const eng::json::Json& node, std::string_view path);
// The string at `key`, empty when absent or not a string.
std::string StringField(const eng::json::Json& object, std::string_view key);
// The number or flag at `key`, `fallback` when absent or of another type.
float NumberField(const eng::json::Json& object, std::string_view key, float fallback);
bool BoolField(const eng::json::Json& object, std::string_view key, bool fallback);
// The record at `key` (or, with no key, `object` itself) read as the engine
// reads it, over `fallback`; `fallback` when absent.
template <class T>
T RecordField(const eng::json::Json& object, std::string_view key, T fallback) {
    const auto found = object.find(key);
    if (found == object.end()) return fallback;
    eng::json::ReadContext context("template");
    eng::json::FromJson(*found, fallback, context);
    return fallback;
}
template <class T>
T Record(const eng::json::Json& object, T fallback) {
    eng::json::ReadContext context("template");
    eng::json::FromJson(object, fallback, context);
    return fallback;
}
// The first component of `type` on `node` unless it is turned off, or null.
const eng::json::Json* EnabledComponent(const eng::json::Json& node, std::string_view type);
// Whether the clip set at `clips` has a state named `state`.
bool HasClipState(const eng::AssetLoader& assets, const std::string& clips, std::string_view state);

}  // namespace wg::template_document
