#pragma once
// Ordered JSON for reflected records.
//
// Writing: compact, keys in declaration order, enumerations as integers, floats
// in their shortest decimal form. Reading: missing keys keep the value the
// record's constructor gave them, unknown keys are ignored, and a value of the
// wrong type is a data error (logged with the source and the field path; the
// field keeps its value). Nothing here throws.
//
// A type that is not a reflected record, a number, a string, an enumeration, a
// bool or a vector of those can join by specialising JsonTraits<T> with
//   static Json Write(const T&);
//   static bool Read(const Json&, T&, ReadContext&);   // false: wrong type
#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/json/Reflect.h"

namespace eng::json {

using Json = nlohmann::ordered_json;

// Where the JSON being read came from, for error messages; counts errors.
class ReadContext {
public:
    explicit ReadContext(std::string source) : source_(std::move(source)) {}

    const std::string& source() const { return source_; }
    int errorCount() const { return errors_; }
    // Errors that lost a whole list or record (a value that is not an array
    // or object where one was expected), not just one field's value.
    int lostContainerCount() const { return lostContainers_; }

    void Push(std::string_view segment) { path_.emplace_back(segment); }
    void Pop() { path_.pop_back(); }
    std::string Path() const;
    void TypeError(std::string_view expected);
    void ContainerTypeError(std::string_view expected);

private:
    std::string source_;
    std::vector<std::string> path_;
    int errors_ = 0;
    int lostContainers_ = 0;
};

template <class T>
struct JsonTraits;

template <class T>
concept HasJsonTraits = requires(const T& c, T& m, const Json& j, ReadContext& ctx) {
    { JsonTraits<T>::Write(c) } -> std::same_as<Json>;
    { JsonTraits<T>::Read(j, m, ctx) } -> std::same_as<bool>;
};

template <class T>
Json ToJson(const T& value);
template <class T>
void ReadValue(const Json& j, T& out, ReadContext& ctx);

// Containers nested deeper than this make a document unreadable. Authored
// scenes nest a few dozen levels; saves and configs far fewer.
inline constexpr int kMaxParseDepth = 128;

// Parses text without throwing; empty when the text is not valid JSON or is
// nested deeper than kMaxParseDepth.
std::optional<Json> Parse(std::string_view text);
// Compact text in key order.
std::string Dump(const Json& j);

// A float written as its shortest decimal (0.1f is written 0.1, not 0.10000000149).
double FloatToJsonNumber(float f);

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
bool ReadIntegral(const Json& j, T& out) {
    if (j.is_number_integer()) {
        if constexpr (std::is_unsigned_v<T>) {
            if (j.is_number_unsigned()) {
                const auto v = j.get<std::uint64_t>();
                if (v > std::numeric_limits<T>::max()) return false;
                out = static_cast<T>(v);
                return true;
            }
            const auto v = j.get<std::int64_t>();
            if (v < 0 || static_cast<std::uint64_t>(v) > std::numeric_limits<T>::max()) return false;
            out = static_cast<T>(v);
            return true;
        } else {
            if (j.is_number_unsigned() &&
                j.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
                return false;
            }
            const auto v = j.get<std::int64_t>();
            if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) return false;
            out = static_cast<T>(v);
            return true;
        }
    }
    if (j.is_number_float()) {
        // Authoring tools sometimes write 3.0 for 3; anything fractional is refused.
        const double d = j.get<double>();
        if (!std::isfinite(d) || d != std::floor(d)) return false;
        if (d < static_cast<double>(std::numeric_limits<T>::min()) ||
            d > static_cast<double>(std::numeric_limits<T>::max())) {
            return false;
        }
        out = static_cast<T>(d);
        return true;
    }
    return false;
}

}  // namespace detail

template <class T>
Json ToJson(const T& value) {
    if constexpr (HasJsonTraits<T>) {
        return JsonTraits<T>::Write(value);
    } else if constexpr (std::is_same_v<T, bool>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<T>) {
        return Json(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_same_v<T, float>) {
        return Json(FloatToJsonNumber(value));
    } else if constexpr (std::is_arithmetic_v<T>) {
        return Json(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Json(value);
    } else if constexpr (detail::IsVector<T>::value) {
        Json arr = Json::array();
        for (const auto& item : value) arr.push_back(ToJson(item));
        return arr;
    } else if constexpr (Reflected<T>) {
        Json obj = Json::object();
        ForEachField(value,
                     [&](std::string_view name, const auto& member) { obj[std::string(name)] = ToJson(member); });
        return obj;
    } else {
        static_assert(sizeof(T) == 0, "type has no JSON form: reflect it or specialise JsonTraits");
    }
}

template <class T>
void ReadValue(const Json& j, T& out, ReadContext& ctx) {
    if constexpr (HasJsonTraits<T>) {
        if (!JsonTraits<T>::Read(j, out, ctx)) ctx.TypeError("value");
    } else if constexpr (std::is_same_v<T, bool>) {
        if (j.is_boolean()) {
            out = j.get<bool>();
        } else {
            ctx.TypeError("bool");
        }
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (detail::ReadIntegral(j, raw)) {
            out = static_cast<T>(raw);
        } else {
            ctx.TypeError("enum integer");
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        if (j.is_number() && std::isfinite(j.get<double>())) {
            out = static_cast<T>(j.get<double>());
        } else {
            ctx.TypeError("number");
        }
    } else if constexpr (std::is_integral_v<T>) {
        if (!detail::ReadIntegral(j, out)) ctx.TypeError("integer");
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (j.is_string()) {
            out = j.get<std::string>();
        } else {
            ctx.TypeError("string");
        }
    } else if constexpr (detail::IsVector<T>::value) {
        if (!j.is_array()) {
            ctx.ContainerTypeError("array");
            return;
        }
        T items;
        items.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            ctx.Push("[" + std::to_string(i) + "]");
            typename T::value_type item{};
            ReadValue(j[i], item, ctx);
            items.push_back(std::move(item));
            ctx.Pop();
        }
        out = std::move(items);
    } else if constexpr (Reflected<T>) {
        if (!j.is_object()) {
            ctx.ContainerTypeError("object");
            return;
        }
        ForEachField(out, [&](std::string_view name, auto& member) {
            const auto it = j.find(name);
            if (it == j.end()) return;
            ctx.Push(name);
            ReadValue(*it, member, ctx);
            ctx.Pop();
        });
    } else {
        static_assert(sizeof(T) == 0, "type has no JSON form: reflect it or specialise JsonTraits");
    }
}

// Reads a whole record; missing keys keep `out`'s current values.
template <class T>
bool FromJson(const Json& j, T& out, ReadContext& ctx) {
    const int before = ctx.errorCount();
    ReadValue(j, out, ctx);
    return ctx.errorCount() == before;
}

// Vectors read as {"x": .., "y": ..} like the engine's inspector writes them.
template <>
struct JsonTraits<Vec2> {
    static Json Write(const Vec2& v);
    static bool Read(const Json& j, Vec2& v, ReadContext& ctx);
};

template <>
struct JsonTraits<Vec3> {
    static Json Write(const Vec3& v);
    static bool Read(const Json& j, Vec3& v, ReadContext& ctx);
};

}  // namespace eng::json
