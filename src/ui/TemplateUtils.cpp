/*
 * Reads a template's text, decodes it and instantiates it within the same call, so the caller has
 * the node on return.
 */
#include "ui/TemplateUtils.h"

#include <string>

#include "engine/assets/AssetLoader.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"

namespace wg {

eng::GameObject* InstantiateNow(std::string_view address, eng::GameObject* parent) {
    const std::string path(address);
    const auto text = eng::Runtime::Get().assets().ReadText(path);
    // Unreadable text and a failed decode both give null, so the single check below covers either
    // failure.
    const auto tmpl = text ? eng::Template::Decode(*text, path) : nullptr;
    if (tmpl == nullptr) {
        eng::Log::Error("模板不存在: {}", path);
        return nullptr;
    }
    return &eng::Instantiate(*tmpl, parent);
}

}  // namespace wg
