/*
 * Turns a child count into columns and rows and puts each child in its cell. ColumnCount settles
 * the columns, CellCount derives the cells on an axis from them, and BlockSize turns cells into a
 * length for both measuring and arranging. A flexible grid reads its own current width, so its
 * height is right only after the x axis has been laid out.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace eng::ui {
namespace {

// Rounds up for a positive `b`: 7 children over 3 columns need 9 / 3 = 3 rows.
int CeilDiv(int a, int b) { return (a + b - 1) / b; }

}  // namespace

void GridLayoutGroup::SetCellSize(Vec2 size) {
    cellSize_ = size;
    MarkDirty();
}

void GridLayoutGroup::SetSpacing(Vec2 spacing) {
    spacing_ = spacing;
    MarkDirty();
}

void GridLayoutGroup::SetConstraint(GridConstraint constraint, int count) {
    constraint_ = constraint;
    constraintCount_ = count;
    MarkDirty();
}

int GridLayoutGroup::ColumnCount(int childCount) const {
    // At least 1, because the count is used as a divisor.
    const int count = std::max(1, constraintCount_);
    switch (constraint_) {
        case GridConstraint::FixedColumnCount: return count;
        case GridConstraint::FixedRowCount: return std::max(1, CeilDiv(childCount, count));
        case GridConstraint::Flexible: break;
    }
    const float inner = ownRect().rect().width - padding_.Sum(kAxisX);
    // Columns have one gap fewer than cells, so one spacing is added to the width before dividing:
    // 320 inner, cells of 100 and spacing 10 give 330 / 110 = 3. A step of zero or less falls back
    // to one column.
    const float step = cellSize_.x + spacing_.x;
    // A hair of slack: widths authored as an exact multiple must not lose a column.
    const int fit = step > 0.0f ? static_cast<int>(std::floor((inner + spacing_.x + 0.001f) / step)) : 1;
    return std::max(1, fit);
}

int GridLayoutGroup::CellCount(int axis, int childCount) const {
    if (childCount == 0) return 0;
    const int columns = ColumnCount(childCount);
    // A single unfilled row counts just its children, so 2 children in 4 columns are aligned as a
    // block 2 cells wide.
    return axis == kAxisX ? std::min(columns, childCount) : CeilDiv(childCount, columns);
}

float GridLayoutGroup::BlockSize(int axis, int cells) const {
    if (cells == 0) return 0.0f;
    return static_cast<float>(cells) * AxisOf(cellSize_, axis) + static_cast<float>(cells - 1) * AxisOf(spacing_, axis);
}

float GridLayoutGroup::PreferredSize(int axis) const {
    const int n = static_cast<int>(LayoutChildren().size());
    int cells = CellCount(axis, n);
    if (axis == kAxisX && constraint_ == GridConstraint::Flexible) {
        // A flexible grid has no width of its own; square-ish is the neutral guess.
        cells = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    return BlockSize(axis, cells) + padding_.Sum(axis);
}

void GridLayoutGroup::ArrangeAxis(int axis) {
    const auto children = LayoutChildren();
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    const int columns = ColumnCount(n);
    const float start = StartOffset(axis, BlockSize(axis, CellCount(axis, n)));
    const float cell = AxisOf(cellSize_, axis);
    const float step = cell + AxisOf(spacing_, axis);
    for (int i = 0; i < n; ++i) {
        // Counting from 0, child 4 in 3 columns lands in column 1, row 1.
        const int index = axis == kAxisX ? i % columns : i / columns;
        PlaceChild(*children[static_cast<std::size_t>(i)], axis, start + step * static_cast<float>(index), cell);
    }
}

}  // namespace eng::ui
