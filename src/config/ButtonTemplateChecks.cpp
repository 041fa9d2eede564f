#include "config/ButtonTemplateChecks.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "config/TemplateDocument.h"
#include "config/TemplateLayout.h"
#include "engine/core/ColorContrast.h"
#include "engine/render/Raster.h"
#include "engine/ui/Text.h"

namespace wg {
namespace {

using eng::Color;
using eng::Rect;
using eng::Vec2;
using eng::json::Json;

constexpr std::string_view kTemplateKind = "Template";
// Reference pixels: the smallest a thumb hits reliably.
constexpr float kMinTouchSide = 88.0f;
constexpr double kMinLabelContrast = 4.5;
// Reference pixels: the HUD's dark outline, thick enough to edge a glyph.
constexpr float kMinOutlineWidth = 2.0f;
// The panel frame (#2E3748): what lies behind a button that is not opaque.
constexpr Color kPanelFrame{0x2E / 255.0f, 0x37 / 255.0f, 0x48 / 255.0f, 1.0f};

bool IsControl(const Json& node) {
    return template_document::EnabledComponent(node, "Button") != nullptr ||
           template_document::EnabledComponent(node, "Toggle") != nullptr;
}

bool HasButton(const Json& node) { return template_document::EnabledComponent(node, "Button") != nullptr; }

Color ColorField(const Json& component, std::string_view key = "color", Color color = Color::White()) {
    return template_document::RecordField(component, key, color);
}

// The nearest control above each node (the node itself included), or -1.
std::vector<int> OwningControls(const std::vector<LaidOutNode>& nodes) {
    std::vector<int> owner(nodes.size(), -1);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (IsControl(*nodes[i].node)) {
            owner[i] = static_cast<int>(i);
        } else if (nodes[i].parent >= 0) {
            owner[i] = owner[static_cast<std::size_t>(nodes[i].parent)];
        }
    }
    return owner;
}

// Pictures that receive taps: Images and RawImages unless turned off, texts
// only when turned on.
bool TakesTaps(const Json& node) {
    for (const std::string_view type : {"Image", "RawImage"}) {
        if (const Json* graphic = template_document::EnabledComponent(node, type);
            graphic != nullptr && template_document::BoolField(*graphic, "raycastTarget", true))
            return true;
    }
    const Json* text = template_document::EnabledComponent(node, "Text");
    return text != nullptr && template_document::BoolField(*text, "raycastTarget", false);
}

bool IsLargeEnough(const Rect& r) {
    // Half a pixel absorbs float noise from stretched anchors.
    return r.width + 0.5f >= kMinTouchSide && r.height + 0.5f >= kMinTouchSide;
}

void ExpectTouchTargets(const ContentCheck& check, const std::string& address, const std::vector<LaidOutNode>& nodes,
                        const std::vector<int>& owner) {
    for (std::size_t c = 0; c < nodes.size(); ++c) {
        if (owner[c] != static_cast<int>(c)) continue;
        Rect largest = nodes[c].rect;
        bool reachable = false;
        for (std::size_t i = c; i < nodes.size(); ++i) {
            if (owner[i] != static_cast<int>(c) || !TakesTaps(*nodes[i].node)) continue;
            if (IsLargeEnough(nodes[i].rect)) reachable = true;
            if (nodes[i].rect.width * nodes[i].rect.height > largest.width * largest.height) largest = nodes[i].rect;
        }
        if (reachable) continue;
        check.report.AddAt(
            address, kTemplateKind, template_document::StringField(*nodes[c].node, "name"),
            fmt::format("按钮触控区域过小 {} {:g}x{:g}（至少 88x88）", nodes[c].path, largest.width, largest.height));
    }
}

// The colours one sprite may show at `at` (art pixels, y down): the shapes
// that cover it painted in order, each gradient at every one of its stops.
std::vector<Color> SpriteColoursAt(const eng::render::ArtSprite& sprite, Vec2 at) {
    std::vector<Color> shown{Color::Clear()};
    for (const eng::render::Shape& shape : sprite.shapes) {
        if (!shape.hasFill || eng::render::ShapeDistance(shape, at) > 0.0f) continue;
        std::vector<Color> paints;
        if (shape.fill.kind == eng::render::Paint::Kind::Solid) {
            paints.push_back(shape.fill.color);
        } else {
            for (const auto& stop : shape.fill.stops) paints.push_back(stop.color);
        }
        std::vector<Color> next;
        for (const Color& paint : paints) {
            for (const Color& below : shown)
                next.push_back(eng::CompositeOver(paint.WithAlpha(paint.a * shape.opacity), below));
        }
        shown = std::move(next);
    }
    return shown;
}

struct Backdrop {
    std::vector<Color> colours;  // every colour that may lie under the point
    bool judged = true;          // false: a sprite in the way is not defined
};

bool IsActive(const Json& node) {
    const auto active = node.find("active");
    return active == node.end() || !active->is_boolean() || active->get<bool>();
}

// The product of the transparency groups' alphas on `index` and above it.
float GroupAlpha(const std::vector<LaidOutNode>& nodes, std::size_t index) {
    float alpha = 1.0f;
    for (int i = static_cast<int>(index); i >= 0; i = nodes[static_cast<std::size_t>(i)].parent) {
        if (const Json* group =
                template_document::EnabledComponent(*nodes[static_cast<std::size_t>(i)].node, "CanvasGroup"))
            alpha *= template_document::NumberField(*group, "alpha", 1.0f);
    }
    return alpha;
}

// Whether `index` is drawn with `label`: it and everything above it that is
// not also above the label is active (a hidden sibling's picture is not shown;
// a hidden label's own parents are its business).
bool ShownWith(const std::vector<LaidOutNode>& nodes, std::size_t index, const std::vector<bool>& aboveLabel) {
    for (int i = static_cast<int>(index); i >= 0 && !aboveLabel[static_cast<std::size_t>(i)];
         i = nodes[static_cast<std::size_t>(i)].parent) {
        if (!IsActive(*nodes[static_cast<std::size_t>(i)].node)) return false;
    }
    return true;
}

// What the pictures drawn before the node at `label` (its parents, earlier
// siblings and their children, in tree order) paint at `point`.
Backdrop BackdropAt(const std::vector<LaidOutNode>& nodes, std::size_t label, Vec2 point,
                    const eng::render::SpriteCatalogue& art) {
    std::vector<bool> aboveLabel(nodes.size(), false);
    for (int i = static_cast<int>(label); i >= 0; i = nodes[static_cast<std::size_t>(i)].parent)
        aboveLabel[static_cast<std::size_t>(i)] = true;
    Backdrop backdrop{{kPanelFrame}};
    for (std::size_t i = 0; i <= label; ++i) {
        const LaidOutNode& laid = nodes[i];
        const Json* image = template_document::EnabledComponent(*laid.node, "Image");
        if (image == nullptr || !laid.rect.Contains(point) || !ShownWith(nodes, i, aboveLabel)) continue;
        const Color tint = ColorField(*image);
        const std::string sprite = template_document::StringField(*image, "sprite");
        std::vector<Color> layer{Color::White()};
        if (!sprite.empty()) {
            if (!art.Contains(sprite)) return {{}, false};
            const eng::render::ArtSprite& picture = art.Get(art.Find(sprite));
            const Vec2 at{(point.x - laid.rect.x) / laid.rect.width * static_cast<float>(picture.width),
                          (laid.rect.yMax() - point.y) / laid.rect.height * static_cast<float>(picture.height)};
            layer = SpriteColoursAt(picture, at);
        }
        std::vector<Color> next;
        for (const Color& paint : layer) {
            for (const Color& below : backdrop.colours) next.push_back(eng::CompositeOver(paint * tint, below));
        }
        backdrop.colours = std::move(next);
    }
    return backdrop;
}

void ExpectReadableLabels(const ContentCheck& check, const std::string& address, const std::vector<LaidOutNode>& nodes,
                          const std::vector<int>& owner, const eng::render::SpriteCatalogue& art) {
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const Json* text = template_document::EnabledComponent(*nodes[i].node, "Text");
        if (text == nullptr || owner[i] < 0) continue;
        const Json& control = *nodes[static_cast<std::size_t>(owner[i])].node;
        // An authored disabled button reads as off on purpose.
        if (!HasButton(control) || !template_document::BoolField(
                                       *template_document::EnabledComponent(control, "Button"), "interactable", true))
            continue;
        const Backdrop backdrop = BackdropAt(nodes, i, nodes[i].rect.center(), art);
        if (!backdrop.judged) continue;
        // Faded out in the template: code fades it in, and a fade passes.
        if (GroupAlpha(nodes, i) <= 0.0f) continue;
        const Color ink = ColorField(*text);
        // An outline edges every glyph: it is what the ink is read against.
        const bool outlined = template_document::NumberField(*text, "outlineWidth", 0.0f) >= kMinOutlineWidth;
        const Color edge = outlined ? ColorField(*text, "outlineColor", eng::ui::Text::kDefaultOutlineColor) : Color{};
        double worst = 21.0;
        Color worstGround = kPanelFrame;
        for (const Color& ground : backdrop.colours) {
            double ratio = eng::ContrastRatio(eng::CompositeOver(ink, ground), ground);
            if (outlined) {
                const Color edgeSeen = eng::CompositeOver(edge, ground);
                ratio = std::max(ratio, eng::ContrastRatio(eng::CompositeOver(ink, edgeSeen), edgeSeen));
            }
            if (ratio < worst) {
                worst = ratio;
                worstGround = ground;
            }
        }
        if (worst >= kMinLabelContrast) continue;
        check.report.AddAt(address, kTemplateKind, template_document::StringField(control, "name"),
                           fmt::format("按钮文字对比度不足 {} {:.2f}:1（至少 4.5:1）文字 {} 底色 {}", nodes[i].path,
                                       worst, eng::HexColor(ink), eng::HexColor(worstGround.WithAlpha(1.0f))));
    }
}

}  // namespace

void ExpectUsableButtons(const ContentCheck& check, const std::string& address, const Json& root,
                         const eng::render::SpriteCatalogue& art) {
    if (!root.is_object()) return;
    const std::vector<LaidOutNode> nodes = LayOutTemplate(root);
    const std::vector<int> owner = OwningControls(nodes);
    ExpectTouchTargets(check, address, nodes, owner);
    ExpectReadableLabels(check, address, nodes, owner, art);
}

}  // namespace wg
