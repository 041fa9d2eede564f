/*
 * Walks the JSON tree from the root down, placing each node by its RectTransform inside its
 * parent's rectangle, then letting the parent's layout group override the size. A node joins the
 * list before its children are visited, because they read its finished rectangle and its JSON
 * through its list index. The entries point into the caller's JSON, which has to outlive the list.
 */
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

float PaddingSum(const Json& group, int axis) {
    return template_document::RecordField(group, "padding", eng::ui::Padding{}).Sum(axis);
}

// The size a layout group on `parent` gives `child` on `axis`, or `own` where
// the child keeps its own.
float DrivenSize(const Json& parent, const Rect& parentRect, const Json& child, int axis, float own) {
    // Opting out comes before any group is considered, and a disabled LayoutElement does not
    // count.
    if (const Json* element = template_document::EnabledComponent(child, "LayoutElement");
        element != nullptr && template_document::BoolField(*element, "ignoreLayout", false))
        return own;
    // A grid takes precedence over linear groups and ignores the child's preferred size.
    if (const Json* grid = template_document::EnabledComponent(parent, "GridLayoutGroup")) {
        return eng::ui::AxisOf(
            template_document::RecordField(*grid, "cellSize", eng::ui::GridLayoutGroup::kDefaultCellSize), axis);
    }
    // The first enabled group decides alone, vertical before horizontal: each path past the null
    // check returns.
    for (const std::string_view type : {"VerticalLayoutGroup", "HorizontalLayoutGroup"}) {
        const Json* group = template_document::EnabledComponent(parent, type);
        if (group == nullptr) continue;
        const int mainAxis = type == "VerticalLayoutGroup" ? eng::ui::kAxisY : eng::ui::kAxisX;
        const bool controls = template_document::BoolField(
            *group, axis == eng::ui::kAxisX ? "controlChildWidth" : "controlChildHeight", false);
        if (!controls) return own;
        const bool expands = template_document::BoolField(
            *group, axis == eng::ui::kAxisX ? "childForceExpandWidth" : "childForceExpandHeight", false);
        // Expansion is applied only across the group's direction: in a vertical group 300 wide
        // whose horizontal padding sums to 20, a child becomes 280 wide. Along the main axis the
        // preferred size below decides.
        if (expands && axis != mainAxis) return eng::ui::SizeOf(parentRect, axis) - PaddingSum(*group, axis);
        const Json* element = template_document::EnabledComponent(child, "LayoutElement");
        const float preferred =
            element != nullptr ? template_document::NumberField(
                                     *element, axis == eng::ui::kAxisX ? "preferredWidth" : "preferredHeight", -1.0f)
                               : -1.0f;
        // -1 stands for no preference, so a preferred size of 0 still counts.
        return preferred >= 0.0f ? preferred : own;
    }
    return own;
}

void LayOut(const Json& node, int parent, const std::string& path, std::vector<LaidOutNode>& out) {
    // Copied, not referenced: the push_back below may reallocate the list. For the same reason the
    // recursion passes an index.
    const Rect parentRect = parent < 0 ? kReferenceCanvas : out[static_cast<std::size_t>(parent)].rect;
    // A node without a RectTransform covers its parent's whole rectangle and skips the group
    // sizing.
    Rect rect = parentRect;
    if (const Json* placement = template_document::FindComponent(node, "RectTransform")) {
        rect = eng::ui::PlaceInParent(template_document::Record(*placement, eng::ui::RectPlacement{}), parentRect).rect;
        if (parent >= 0) {
            const Json& parentNode = *out[static_cast<std::size_t>(parent)].node;
            // Groups change only the size here, about the authored centre: x 100 and width 200
            // centre on 200, so a driven width of 120 moves x to 140.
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
        // The root's own name is left out, so paths run "Panel", then "Panel/Title".
        LayOut(child, index, path.empty() ? name : path + "/" + name, out);
    }
}

}  // namespace

std::vector<LaidOutNode> LayOutTemplate(const Json& root) {
    std::vector<LaidOutNode> out;
    LayOut(root, -1, "", out);
    return out;
}

}  // namespace wg
