/*
 * Turns the JSON text of an art file into a ParsedArt. ParseArtFile checks the outer document and
 * hands the entries one by one to ReadSprite, which reads the header, then the shapes, then the
 * optional frames, and stops at the first failure. The readers return a bool and share one Problem
 * per sprite, which carries the reason up to a single log line. Sprites are appended to the result
 * only after their whole definition has been read; a named sprite that fails is appended without
 * shapes and listed as broken, so one bad entry does not stop the rest.
 */
#include "engine/render/ArtParser.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/json/Json.h"

namespace eng::render {
namespace {

using json::Json;

// The reason a definition is refused; empty while it reads well.
struct Problem {
    std::string reason;
    // Returns false whatever happens, so a reader can record the reason and fail in one return
    // statement. A later call cannot replace the first reason.
    bool Set(std::string text) {
        if (reason.empty()) reason = std::move(text);
        return false;
    }
};

// Demands exactly count finite numbers; out must have room for them. On failure the values before
// the bad one have already been written, so callers use the result only after true.
bool ReadNumbers(const Json& j, std::size_t count, float* out) {
    if (!j.is_array() || j.size() != count) return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<float>();
        // A number too large for a float becomes infinite in the conversion and is refused here.
        if (!std::isfinite(out[i])) return false;
    }
    return true;
}

bool ReadVec2(const Json& j, Vec2& out) {
    float v[2];
    if (!ReadNumbers(j, 2, v)) return false;
    out = {v[0], v[1]};
    return true;
}

bool ReadColor(const Json& j, Color& out) { return j.is_string() && ParseHexColor(j.get<std::string>(), out); }

// A missing key counts as success and leaves out as it was, which is how optional values keep the
// defaults of their struct. Only a present value that is not a finite number fails.
bool ReadFloat(const Json& object, const char* key, float& out) {
    const auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_number()) return false;
    out = it->get<float>();
    return std::isfinite(out);
}

// Appends to out, so the list is expected to be empty on entry.
bool ReadStops(const Json& j, std::vector<GradientStop>& out) {
    if (!j.is_array() || j.size() < 2) return false;
    for (const auto& stop : j) {
        if (!stop.is_array() || stop.size() != 2 || !stop[0].is_number()) return false;
        GradientStop s;
        s.at = std::clamp(stop[0].get<float>(), 0.0f, 1.0f);
        if (!ReadColor(stop[1], s.color)) return false;
        out.push_back(s);
    }
    // Sorting comes after clamping and must be stable: stops written at 1.5 and 1.0 both end up at
    // 1.0 and keep their file order.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.at < b.at; });
    return true;
}

// A string is a solid colour and an object is a gradient. If both "linear" and "radial" are
// present, linear is taken and radial is ignored.
bool ReadPaint(const Json& j, Paint& out, Problem& problem) {
    if (j.is_string()) {
        out.kind = Paint::Kind::Solid;
        return ReadColor(j, out.color) || problem.Set("bad colour " + j.get<std::string>());
    }
    if (!j.is_object()) return problem.Set("fill must be a colour or a gradient");
    float v[4];
    if (const auto it = j.find("linear"); it != j.end()) {
        if (!ReadNumbers(*it, 4, v)) return problem.Set("linear needs [x0, y0, x1, y1]");
        out.kind = Paint::Kind::Linear;
        out.from = {v[0], v[1]};
        out.to = {v[2], v[3]};
    } else if (const auto r = j.find("radial"); r != j.end()) {
        if (!ReadNumbers(*r, 3, v) || v[2] <= 0.0f) return problem.Set("radial needs [cx, cy, r] with r > 0");
        out.kind = Paint::Kind::Radial;
        out.center = {v[0], v[1]};
        out.radius = v[2];
    } else {
        return problem.Set("gradient needs linear or radial");
    }
    const auto stops = j.find("stops");
    // The find result is tested before it is dereferenced, and Set runs only when either test
    // fails.
    return (stops != j.end() && ReadStops(*stops, out.stops)) || problem.Set("gradient needs two or more stops");
}

// The first key found decides the kind, in the order circle, ellipse, rect, polygon; further
// geometry keys on the same shape are ignored.
bool ReadGeometry(const Json& j, Shape& shape, Problem& problem) {
    float v[4];
    if (const auto it = j.find("circle"); it != j.end()) {
        if (!ReadNumbers(*it, 3, v) || v[2] <= 0.0f) return problem.Set("circle needs [cx, cy, r] with r > 0");
        shape.kind = Shape::Kind::Circle;
        shape.center = {v[0], v[1]};
        shape.radii = {v[2], v[2]};
        return true;
    }
    if (const auto it = j.find("ellipse"); it != j.end()) {
        if (!ReadNumbers(*it, 4, v) || v[2] <= 0.0f || v[3] <= 0.0f) {
            return problem.Set("ellipse needs [cx, cy, rx, ry] with radii > 0");
        }
        shape.kind = Shape::Kind::Ellipse;
        shape.center = {v[0], v[1]};
        shape.radii = {v[2], v[3]};
        return true;
    }
    if (const auto it = j.find("rect"); it != j.end()) {
        if (!ReadNumbers(*it, 4, v) || v[2] <= 0.0f || v[3] <= 0.0f) {
            return problem.Set("rect needs [x, y, w, h] with a positive size");
        }
        shape.kind = Shape::Kind::RoundedRect;
        // A rect is stored as centre and half sizes, like the round kinds: [0, 0, 20, 10] gives
        // radii (10, 5) and centre (10, 5).
        shape.radii = {v[2] * 0.5f, v[3] * 0.5f};
        shape.center = {v[0] + shape.radii.x, v[1] + shape.radii.y};
        if (!ReadFloat(j, "corner", shape.corner)) return problem.Set("corner must be a number");
        // A corner cannot exceed the shorter half side, so a corner of 8 on that 20 by 10 rect
        // becomes 5.
        shape.corner = std::clamp(shape.corner, 0.0f, std::min(shape.radii.x, shape.radii.y));
        return true;
    }
    if (const auto it = j.find("polygon"); it != j.end()) {
        if (!it->is_array() || it->size() < 3) return problem.Set("polygon needs three or more points");
        shape.kind = Shape::Kind::Polygon;
        for (const auto& p : *it) {
            Vec2 point;
            if (!ReadVec2(p, point)) return problem.Set("polygon points are [x, y]");
            shape.points.push_back(point);
        }
        return true;
    }
    return problem.Set("shape needs circle, ellipse, rect or polygon");
}

bool ReadShape(const Json& j, Shape& shape, Problem& problem) {
    if (!j.is_object()) return problem.Set("a shape must be an object");
    if (!ReadGeometry(j, shape, problem)) return false;
    if (const auto it = j.find("name"); it != j.end() && it->is_string()) shape.name = it->get<std::string>();
    if (!ReadFloat(j, "rotation", shape.rotation) || !ReadFloat(j, "opacity", shape.opacity)) {
        return problem.Set("rotation and opacity must be numbers");
    }
    shape.opacity = std::clamp(shape.opacity, 0.0f, 1.0f);
    // A missing fill is an error while an explicit null means unfilled, so a forgotten fill is
    // reported instead of giving an invisible shape.
    if (const auto it = j.find("fill"); it == j.end()) {
        return problem.Set("shape needs a fill (null for none)");
    } else if (it->is_null()) {
        shape.hasFill = false;
    } else if (!ReadPaint(*it, shape.fill, problem)) {
        return false;
    }
    if (const auto it = j.find("outline"); it != j.end()) {
        // A missing colour is read as null, which ReadColor refuses, so the colour is required. A
        // missing width keeps its default.
        if (!it->is_object() || !ReadColor(it->value("color", Json()), shape.outline.color) ||
            !ReadFloat(*it, "width", shape.outline.width) || shape.outline.width < 0.0f) {
            return problem.Set("outline needs a colour and a width >= 0");
        }
    }
    if (const auto it = j.find("shadow"); it != j.end()) {
        // The offset falls back to [0, 0] and the blur to its default; only the colour must be
        // given.
        if (!it->is_object() || !ReadColor(it->value("color", Json()), shape.shadow.color) ||
            !ReadVec2(it->value("offset", Json::array({0, 0})), shape.shadow.offset) ||
            !ReadFloat(*it, "blur", shape.shadow.blur) || shape.shadow.blur < 0.0f) {
            return problem.Set("shadow needs a colour, an offset [dx, dy] and a blur >= 0");
        }
        shape.shadow.enabled = true;
    }
    if (const auto it = j.find("glow"); it != j.end()) {
        if (!it->is_object() || !ReadColor(it->value("color", Json()), shape.glow.color) ||
            !ReadFloat(*it, "radius", shape.glow.radius) || shape.glow.radius <= 0.0f) {
            return problem.Set("glow needs a colour and a radius > 0");
        }
    }
    if (shape.kind == Shape::Kind::Polygon && shape.rotation != 0.0f) {
        return problem.Set("polygons take no rotation: rotate the points");
    }
    return true;
}

bool ReadHeader(const Json& j, ArtSprite& sprite, Problem& problem) {
    float size[2];
    const auto it = j.find("size");
    if (it == j.end() || !ReadNumbers(*it, 2, size) || size[0] < 1.0f || size[1] < 1.0f || size[0] > 1024.0f ||
        size[1] > 1024.0f) {
        return problem.Set("size needs [w, h] between 1 and 1024");
    }
    // The range was checked first, so the cast cannot give less than 1. Fractions are dropped:
    // 32.9 becomes 32.
    sprite.width = static_cast<int>(size[0]);
    sprite.height = static_cast<int>(size[1]);
    if (const auto p = j.find("pivot"); p != j.end() && !ReadVec2(*p, sprite.pivot)) {
        return problem.Set("pivot needs [x, y]");
    }
    if (!ReadFloat(j, "pixelsPerUnit", sprite.pixelsPerUnit) || sprite.pixelsPerUnit <= 0.0f) {
        return problem.Set("pixelsPerUnit must be above 0");
    }
    // Uses the width and height set above, so it must follow them. With a width of 32, left 20 and
    // right 12 just fit, while right 13 is refused.
    if (const auto b = j.find("border"); b != j.end()) {
        float* border = sprite.border.data();
        if (!ReadNumbers(*b, 4, border) || std::any_of(border, border + 4, [](float v) { return v < 0.0f; }) ||
            border[0] + border[2] > static_cast<float>(sprite.width) ||
            border[1] + border[3] > static_cast<float>(sprite.height)) {
            return problem.Set("border needs [left, top, right, bottom], at least 0 and within the size");
        }
    }
    return true;
}

// One frame: the base shapes with the named ones moved.
bool ApplyOffsets(const Json& frame, ArtSprite& sprite, Problem& problem) {
    const auto offsets = frame.is_object() ? frame.find("offsets") : frame.end();
    if (!frame.is_object() || offsets == frame.end() || !offsets->is_object()) {
        return problem.Set("a frame needs offsets {name: [dx, dy]}");
    }
    for (const auto& [name, value] : offsets->items()) {
        Vec2 delta;
        if (!ReadVec2(value, delta)) return problem.Set("frame offset of " + name + " needs [dx, dy]");
        bool found = false;
        for (Shape& shape : sprite.shapes) {
            if (shape.name != name) continue;
            found = true;
            // Centre and points both move, so the shape's kind need not be checked. Shapes sharing
            // a name all move.
            shape.center += delta;
            for (Vec2& p : shape.points) p += delta;
            // Gradient coordinates are kept apart from the geometry, so they need the same shift
            // or the colours would slide across the moved shape.
            if (shape.fill.kind == Paint::Kind::Linear) {
                shape.fill.from += delta;
                shape.fill.to += delta;
            } else if (shape.fill.kind == Paint::Kind::Radial) {
                shape.fill.center += delta;
            }
        }
        if (!found) return problem.Set("frame moves unknown shape " + name);
    }
    return true;
}

void ReadSprite(const Json& j, std::string_view file, std::size_t index, ParsedArt& out) {
    ArtSprite sprite;
    Problem problem;
    // The tests run left to right, so the id is looked up only in an object that has one. Without
    // a usable id nothing is added to the result, and the log names the entry by its index.
    if (!j.is_object() || !j.contains("id") || !j["id"].is_string() || j["id"].get<std::string>().empty()) {
        Log::Error("美术定义缺少精灵名 {} #{}", file, index);
        return;
    }
    sprite.id = j["id"].get<std::string>();
    bool ok = ReadHeader(j, sprite, problem);
    const auto shapes = j.find("shapes");
    if (ok && (shapes == j.end() || !shapes->is_array() || shapes->empty())) ok = problem.Set("needs shapes");
    // ok is tested first, which keeps shapes from being dereferenced when the list is missing.
    for (std::size_t i = 0; ok && i < shapes->size(); ++i) {
        Shape shape;
        ok = ReadShape((*shapes)[i], shape, problem);
        sprite.shapes.push_back(std::move(shape));
    }
    std::vector<ArtSprite> frames;
    if (const auto f = j.find("frames"); ok && f != j.end()) {
        if (!f->is_array() || f->empty()) ok = problem.Set("frames must be a list");
        for (std::size_t i = 0; ok && i < f->size(); ++i) {
            // Each frame starts from a fresh copy of the base, so offsets do not add up: a circle
            // at (16, 16) with [0, -2] in two successive frames is at (16, 14) in both.
            ArtSprite frame = sprite;
            frame.id = sprite.id + "_" + std::to_string(i);
            ok = ApplyOffsets((*f)[i], frame, problem);
            frames.push_back(std::move(frame));
        }
    } else {
        frames.push_back(sprite);
    }
    // Frames wait in a local list until all have been read, so a bad third frame also withholds
    // the first two, and the plain id is added as broken instead.
    if (ok) {
        for (auto& frame : frames) out.sprites.push_back(std::move(frame));
        return;
    }
    Log::Error("美术定义错误 {} {}: {}", file, sprite.id, problem.reason);
    sprite.shapes.clear();
    // Width and height are set only once the size has passed its check; otherwise they hold their
    // defaults, and 64 by 64 stands in if those are not positive.
    if (sprite.width < 1 || sprite.height < 1) sprite.width = sprite.height = 64;
    out.broken.push_back(sprite.id);
    out.sprites.push_back(std::move(sprite));
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// Writes out only on success. Without an alpha pair the colour is opaque.
bool ParseHexColor(std::string_view text, Color& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    // i steps over digit pairs after the # while c counts channels. Both accepted lengths are odd,
    // so text[i + 1] stays in range. In "#6FC3FF" the first pair is 6 * 16 + 15 = 111, a red of
    // about 0.435.
    for (std::size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        const int hi = HexDigit(text[i]);
        const int lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

// A document that does not parse or has no "sprites" array is logged and gives an empty result.
// The name in file serves only the log messages.
ParsedArt ParseArtFile(std::string_view text, std::string_view file) {
    ParsedArt out;
    const auto document = json::Parse(text);
    if (!document || !document->is_object() || !document->contains("sprites") || !(*document)["sprites"].is_array()) {
        Log::Error("美术文件格式错误 {}", file);
        return out;
    }
    const Json& sprites = (*document)["sprites"];
    for (std::size_t i = 0; i < sprites.size(); ++i) ReadSprite(sprites[i], file, i, out);
    return out;
}

}  // namespace eng::render
