#pragma once
// Field lists for plain records, so that save and config records list their
// fields once, in declaration order:
//
//   struct CurrencyCount {
//       CurrencyType type = CurrencyType::Coin;
//       int count = 0;
//       ENG_REFLECT(CurrencyCount, type, count)
//   };
//
// Json.h turns such records into ordered JSON and back.
#include <string_view>
#include <tuple>
#include <type_traits>

#include "engine/json/ForEachMacro.h"

namespace eng::json {

template <class Owner, class Member>
struct Field {
    std::string_view name;
    Member Owner::*pointer;
};

template <class Owner, class Member>
constexpr Field<Owner, Member> MakeField(std::string_view name, Member Owner::*pointer) {
    return {name, pointer};
}

template <class T>
concept Reflected = requires {
    { T::ReflectName() } -> std::convertible_to<std::string_view>;
    T::ReflectFields();
};

// Calls visit(name, member) for each field of `record`, in declaration order.
template <Reflected T, class Visitor>
void ForEachField(T& record, Visitor&& visit) {
    std::apply([&](const auto&... field) { (visit(field.name, record.*(field.pointer)), ...); }, T::ReflectFields());
}

template <Reflected T, class Visitor>
void ForEachField(const T& record, Visitor&& visit) {
    std::apply([&](const auto&... field) { (visit(field.name, record.*(field.pointer)), ...); }, T::ReflectFields());
}

}  // namespace eng::json

#define ENG_REFLECT(Type, ...)                                                       \
    static constexpr std::string_view ReflectName() { return #Type; }                \
    static constexpr auto ReflectFields() {                                          \
        return std::tuple_cat(std::tuple<>() ENG_FOR_EACH_TUPLE(Type, __VA_ARGS__)); \
    }

#define ENG_REFLECT_TUPLE_ITEM(Type, name) , std::make_tuple(::eng::json::MakeField(#name, &Type::name))
#define ENG_FOR_EACH_TUPLE(Type, ...) ENG_FOR_EACH(ENG_REFLECT_TUPLE_ITEM, Type, __VA_ARGS__)

// A record with no fields of its own (rare; kept for symmetry).
#define ENG_REFLECT_EMPTY(Type)                                       \
    static constexpr std::string_view ReflectName() { return #Type; } \
    static constexpr auto ReflectFields() { return std::tuple<>(); }
