#pragma once
// The pictures a config record names: its sprite references and its skeleton
// references (a skeleton's address names the sprite that stands in for it),
// also inside lists and nested records, for the content check.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/json/Reflect.h"
#include "framework/LoadAssetReference.h"

namespace wg {

// Called with the field's own name and the address it holds.
using SpriteFieldVisitor = std::function<void(std::string_view field, const std::string& address)>;

namespace detail {
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
}  // namespace detail

template <class T>
void VisitRecordSprites(const T& value, std::string_view field, const SpriteFieldVisitor& visit) {
    if constexpr (std::is_same_v<T, SpriteReference> || std::is_same_v<T, SkeletonReference>) {
        if (!value.address().empty()) visit(field, value.address());
    } else if constexpr (detail::IsVector<T>::value) {
        for (const auto& element : value) VisitRecordSprites(element, field, visit);
    } else if constexpr (eng::json::Reflected<T>) {
        eng::json::ForEachField(
            value, [&](std::string_view name, const auto& member) { VisitRecordSprites(member, name, visit); });
    }
}

}  // namespace wg
