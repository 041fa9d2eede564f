/*
 * Compares strictly, field by field, so two equal keys answer false both ways, as a sort predicate
 * must.
 */
#include "engine/render/SortingLayer.h"

namespace eng::render {

bool DrawsBefore(const WorldSortKey& a, const WorldSortKey& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.layer == SortingLayer::Entities && a.y != b.y) return a.y > b.y;
    return a.sequence < b.sequence;
}

}  // namespace eng::render
