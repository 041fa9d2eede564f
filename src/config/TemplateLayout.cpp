#include "config/TemplateLayout.h"

#include "config/TemplateDocument.h"
#include "engine/ui/Axis.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace wg {
namespace {

using eng::Rect;
using eng::Vec2;
using eng::json::Json;

const Json* Member(const Json& object, std::string_view key) {
    const auto found = object.find(key);
    return found != object.end() ? &*found : nullptr;
}

template <class T>
T Read(const Json* component, T value) {
    if (component == nullptr) return value;
    eng::json::ReadContext context("template");
    eng::json::FromJson(*component, value, context);
    return value;
}

float PaddingSum(const Json& group, int axis) { return Read(Member(group, "padding"), eng::ui::Padding{}).Sum(axis); }

// The size a layout group on `parent` gives `child` on `axis`, or `own` where
// the child keeps its own.
float DrivenSize(const Json& parent, const Rect& parentRect, const Json& child, int axis, float own) {
    if (const Json* element = EnabledComponent(child, "LayoutElement");
        element != nullptr && template_document::BoolField(*element, "ignoreLayout", false))
        return own;
    if (const Json* grid = EnabledComponent(parent, "GridLayoutGroup")) {
        return eng::ui::AxisOf(Read(Member(*grid, "cellSize"), eng::ui::GridLayoutGroup::kDefaultCellSize), axis);
    }
    for (const std::string_view type : {"VerticalLayoutGroup", "HorizontalLayoutGroup"}) {
        const Json* group = EnabledComponent(parent, type);
        if (group == nullptr) continue;
        const int mainAxis = type == "VerticalLayoutGroup" ? eng::ui::kAxisY : eng::ui::kAxisX;
        const bool controls = template_document::BoolField(
            *group, axis == eng::ui::kAxisX ? "controlChildWidth" : "controlChildHeight", false);
        if (!controls) return own;
        const bool expands = template_document::BoolField(
            *group, axis == eng::ui::kAxisX ? "childForceExpandWidth" : "childForceExpandHeight", false);
        if (expands && axis != mainAxis) return eng::ui::SizeOf(parentRect, axis) - PaddingSum(*group, axis);
        const Json* element = EnabledComponent(child, "LayoutElement");
        const float preferred =
            element != nullptr ? template_document::NumberField(
                                     *element, axis == eng::ui::kAxisX ? "preferredWidth" : "preferredHeight", -1.0f)
                               : -1.0f;
        return preferred >= 0.0f ? preferred : own;
    }
    return own;
}

void LayOut(const Json& node, int parent, const std::string& path, std::vector<LaidOutNode>& out) {
    const Rect parentRect = parent < 0 ? kReferenceCanvas : out[static_cast<std::size_t>(parent)].rect;
    Rect rect = parentRect;
    if (const Json* placement = template_document::FindComponent(node, "RectTransform")) {
        rect = eng::ui::PlaceInParent(Read(placement, eng::ui::RectPlacement{}), parentRect).rect;
        if (parent >= 0) {
            const Json& parentNode = *out[static_cast<std::size_t>(parent)].node;
            const Vec2 centre = rect.center();
            rect.width = DrivenSize(parentNode, parentRect, node, eng::ui::kAxisX, rect.width);
            rect.height = DrivenSize(parentNode, parentRect, node, eng::ui::kAxisY, rect.height);
            rect.x = centre.x - rect.width * 0.5f;
            rect.y = centre.y - rect.height * 0.5f;
        }
    }
    const int index = static_cast<int>(out.size());
    out.push_back({&node, path, rect, parent});
    const auto children = node.find("children");
    if (children == node.end() || !children->is_array()) return;
    for (const Json& child : *children) {
        const std::string name = template_document::StringField(child, "name");
        LayOut(child, index, path.empty() ? name : path + "/" + name, out);
    }
}

}  // namespace

const Json* EnabledComponent(const Json& node, std::string_view type) {
    const Json* component = template_document::FindComponent(node, type);
    if (component == nullptr) return nullptr;
    const auto enabled = component->find("enabled");
    return enabled != component->end() && enabled->is_boolean() && !enabled->get<bool>() ? nullptr : component;
}

std::vector<LaidOutNode> LayOutTemplate(const Json& root) {
    std::vector<LaidOutNode> out;
    LayOut(root, -1, "", out);
    return out;
}

}  // namespace wg
