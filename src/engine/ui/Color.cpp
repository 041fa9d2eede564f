/*
 * Parses hex colours and converts colours to and from JSON. When reading, a string goes through
 * the hex parser, while an object is read channel by channel into the colour passed in.
 */
#include "engine/ui/Color.h"

namespace eng::ui {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Negative marks a character that is no hex digit; FromHex then rejects the whole string.
    return -1;
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view hex) {
    if (hex.empty() || hex.front() != '#') return std::nullopt;
    hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha starts at 1, so the six-digit form comes out opaque.
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = HexDigit(hex[i]);
        const int lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // Two digits make one byte: "80" is 8 * 16 + 0 = 128, about 0.502.
        channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace eng::ui

namespace eng::json {

Json JsonTraits<ui::Color>::Write(const ui::Color& c) {
    Json j = Json::object();
    j["r"] = FloatToJsonNumber(c.r);
    j["g"] = FloatToJsonNumber(c.g);
    j["b"] = FloatToJsonNumber(c.b);
    j["a"] = FloatToJsonNumber(c.a);
    return j;
}

bool JsonTraits<ui::Color>::Read(const Json& j, ui::Color& c, ReadContext& ctx) {
    if (j.is_string()) {
        const auto parsed = ui::Color::FromHex(j.get<std::string>());
        if (!parsed) return false;
        c = *parsed;
        return true;
    }
    if (!j.is_object()) return false;
    // A missing key leaves its channel as the caller had it: {"a":0.5} touches alpha alone.
    for (auto [key, channel] : {std::pair{"r", &c.r}, {"g", &c.g}, {"b", &c.b}, {"a", &c.a}}) {
        if (const auto it = j.find(key); it != j.end()) {
            ctx.Push(key);
            ReadValue(*it, *channel, ctx);
            ctx.Pop();
        }
    }
    return true;
}

}  // namespace eng::json
