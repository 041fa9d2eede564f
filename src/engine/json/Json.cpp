#include "engine/json/Json.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/core/ParseDecimal.h"

namespace eng::json {

std::string ReadContext::Path() const {
    std::string path;
    for (const auto& segment : path_) {
        if (!path.empty() && segment.front() != '[') path += '.';
        path += segment;
    }
    return path.empty() ? "(root)" : path;
}

void ReadContext::TypeError(std::string_view expected) {
    ++errors_;
    Log::Error("数据类型错误 {} {}: 应为 {}，保留默认值", source_, Path(), expected);
}

void ReadContext::ContainerTypeError(std::string_view expected) {
    ++lostContainers_;
    TypeError(expected);
}

std::optional<Json> Parse(std::string_view text) {
    // Copying a parsed value recurses once per level (the ordered object's
    // member vector copies when it grows), so a hostile document of a few
    // hundred KB would overflow the stack. Deeper containers are discarded as
    // they open, so nothing deep is ever built.
    bool tooDeep = false;
    const Json::parser_callback_t limitDepth = [&tooDeep](int depth, nlohmann::json::parse_event_t event, Json&) {
        const bool opens =
            event == nlohmann::json::parse_event_t::object_start || event == nlohmann::json::parse_event_t::array_start;
        if (opens && depth >= kMaxParseDepth) tooDeep = true;
        return !tooDeep;
    };
    Json j = Json::parse(text.begin(), text.end(), limitDepth, /*allow_exceptions=*/false);
    if (tooDeep || j.is_discarded()) return std::nullopt;
    return j;
}

std::string Dump(const Json& j) {
    // Replace invalid UTF-8 instead of throwing: a hostile string must not stop a save.
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

double FloatToJsonNumber(float f) {
    if (!std::isfinite(f)) return 0.0;
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, f);
    return ParseDouble(std::string_view(buf, static_cast<std::size_t>(res.ptr - buf))).value_or(0.0);
}

namespace {

void ReadComponent(const Json& j, const char* key, float& out, ReadContext& ctx) {
    const auto it = j.find(key);
    if (it == j.end()) return;
    ctx.Push(key);
    ReadValue(*it, out, ctx);
    ctx.Pop();
}

}  // namespace

Json JsonTraits<Vec2>::Write(const Vec2& v) {
    return Json{{"x", FloatToJsonNumber(v.x)}, {"y", FloatToJsonNumber(v.y)}};
}

bool JsonTraits<Vec2>::Read(const Json& j, Vec2& v, ReadContext& ctx) {
    if (!j.is_object()) return false;
    ReadComponent(j, "x", v.x, ctx);
    ReadComponent(j, "y", v.y, ctx);
    return true;
}

Json JsonTraits<Vec3>::Write(const Vec3& v) {
    return Json{{"x", FloatToJsonNumber(v.x)}, {"y", FloatToJsonNumber(v.y)}, {"z", FloatToJsonNumber(v.z)}};
}

bool JsonTraits<Vec3>::Read(const Json& j, Vec3& v, ReadContext& ctx) {
    if (!j.is_object()) return false;
    ReadComponent(j, "x", v.x, ctx);
    ReadComponent(j, "y", v.y, ctx);
    ReadComponent(j, "z", v.z, ctx);
    return true;
}

}  // namespace eng::json
