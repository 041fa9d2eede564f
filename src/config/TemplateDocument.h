#pragma once
// Reading an authored template as JSON for the content rules, without
// instantiating it.
#include <optional>
#include <string>
#include <string_view>

#include "config/ContentCheck.h"
#include "engine/json/Json.h"

namespace wg {

// The template's document, or none when it cannot be read or is not JSON.
std::optional<eng::json::Json> ReadTemplateDocument(const ContentCheck& check, const std::string& address);
// The first component of `type` on `node`, or null.
const eng::json::Json* FindTemplateComponent(const eng::json::Json& node, std::string_view type);

}  // namespace wg
