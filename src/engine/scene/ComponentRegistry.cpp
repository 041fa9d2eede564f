/*
 * Keeps one record per registered type, owned by the name map and only pointed to by the type map,
 * so both lookups lead to the same object or to null.
 */
#include "engine/scene/ComponentRegistry.h"

#include <cassert>

namespace eng {

void ComponentRegistry::Add(std::type_index index, Type type) {
    assert(byName_.count(type.name) == 0 && "component type registered twice under one name");
    auto owned = std::make_unique<Type>(std::move(type));
    byType_[index] = owned.get();
    const std::string key = owned->name;
    byName_[key] = std::move(owned);
}

const ComponentRegistry::Type* ComponentRegistry::Find(const std::string& name) const {
    const auto it = byName_.find(name);
    return it != byName_.end() ? it->second.get() : nullptr;
}

const ComponentRegistry::Type* ComponentRegistry::FindFor(const Component& component) const {
    // typeid gives the most derived type, so an unregistered subclass of a registered component
    // finds nothing.
    const auto it = byType_.find(std::type_index(typeid(component)));
    return it != byType_.end() ? it->second : nullptr;
}

}  // namespace eng
