#pragma once
// Authored fields of widgets sit behind setters (a change must reach the
// layout or the listeners), so the member is `name_` while templates write
// `name`:
//
//   ENG_REFLECT_MEMBERS(Image, sprite, color, fillAmount)   // sprite_, color_, fillAmount_
#include "engine/json/Reflect.h"

#define ENG_REFLECT_MEMBERS(Type, ...)                                                                  \
    static constexpr std::string_view ReflectName() { return #Type; }                                   \
    static constexpr auto ReflectFields() {                                                             \
        return std::tuple_cat(std::tuple<>() ENG_FOR_EACH(ENG_REFLECT_MEMBER_ITEM, Type, __VA_ARGS__)); \
    }

#define ENG_REFLECT_MEMBER_ITEM(Type, name) , std::make_tuple(::eng::json::MakeField(#name, &Type::name##_))
