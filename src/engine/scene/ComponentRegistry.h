#pragma once
// Component types by name, so that templates (data) can create components and
// live nodes can be cloned. A type's authored fields are its ENG_REFLECT list;
// cloning copies exactly those, like instantiating from the template would.
//
//   registry.Register<SpriteRenderer>("SpriteRenderer");
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <typeindex>
#include <unordered_map>

#include "engine/json/Json.h"
#include "engine/scene/Component.h"

namespace eng {

// Whether a reflected field would collide with the keys a template gives every component.
template <json::Reflected T>
constexpr bool HasTemplateKeyField() {
    return std::apply([](const auto&... f) { return ((f.name == "type" || f.name == "enabled") || ...); },
                      T::ReflectFields());
}

class ComponentRegistry {
public:
    struct Type {
        std::string name;
        std::function<std::unique_ptr<Component>()> create;
        std::function<void(Component&, const json::Json&, json::ReadContext&)> read;
        std::function<json::Json(const Component&)> write;
    };

    template <class T>
    void Register(std::string name) {
        static_assert(std::is_base_of_v<Component, T>, "only components can be registered");
        Type type;
        type.name = name;
        type.create = [] { return std::make_unique<T>(); };
        if constexpr (json::Reflected<T>) {
            static_assert(!HasTemplateKeyField<T>(),
                          "\"type\" and \"enabled\" are a template component's own keys: rename the field");
            type.read = [](Component& c, const json::Json& j, json::ReadContext& ctx) {
                json::FromJson(j, static_cast<T&>(c), ctx);
            };
            type.write = [](const Component& c) { return json::ToJson(static_cast<const T&>(c)); };
        } else {
            type.read = [](Component&, const json::Json&, json::ReadContext&) {};
            type.write = [](const Component&) { return json::Json::object(); };
        }
        Add(std::type_index(typeid(T)), std::move(type));
    }

    const Type* Find(const std::string& name) const;
    const Type* FindFor(const Component& component) const;

private:
    void Add(std::type_index index, Type type);

    std::map<std::string, std::unique_ptr<Type>> byName_;
    std::unordered_map<std::type_index, const Type*> byType_;
};

}  // namespace eng
