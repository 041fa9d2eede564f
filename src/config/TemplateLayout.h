#pragma once
// The rectangles of an authored screen tree, in reference pixels, measured
// without building it: the engine's anchor maths from the 720 x 1280 canvas
// down, with the sizes a layout group forces on its children (a grid's cell,
// a linear group's preferred or expanded size where it controls the axis).
// Sizes that only run-time content decides (a text's own size, a fitter's)
// keep their authored values.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/json/Json.h"

namespace wg {

struct LaidOutNode {
    const eng::json::Json* node = nullptr;
    std::string path;  // names below the root joined by "/", as GameObject::Find takes them
    eng::Rect rect;    // in the root's parent space, y up
    int parent = -1;   // index in the list; -1 for the root
};

// The canvas a template is laid out in.
inline constexpr eng::Rect kReferenceCanvas{0.0f, 0.0f, 720.0f, 1280.0f};

// Every node of the tree, parents before their children.
std::vector<LaidOutNode> LayOutTemplate(const eng::json::Json& root);

}  // namespace wg
