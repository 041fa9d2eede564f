#pragma once
// Children in cells of `cellSize`, `spacing` apart, filled row by row from the
// top-left. The number of columns is fixed, follows from a fixed number of
// rows, or (flexible) is as many as fit the padded width. Every child is sized
// to its cell; the block of cells is placed by the child alignment.
#include "engine/ui/LayoutGroup.h"

namespace eng::ui {

enum class GridConstraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

class GridLayoutGroup : public LayoutGroup {
public:
    static constexpr Vec2 kDefaultCellSize{100.0f, 100.0f};

    Vec2 cellSize() const { return cellSize_; }
    Vec2 spacing() const { return spacing_; }
    GridConstraint constraint() const { return constraint_; }
    int constraintCount() const { return constraintCount_; }
    void SetCellSize(Vec2 size);
    void SetSpacing(Vec2 spacing);
    void SetConstraint(GridConstraint constraint, int count);

    // Columns for `childCount` children in the current width.
    int ColumnCount(int childCount) const;

    float PreferredSize(int axis) const override;
    void ArrangeAxis(int axis) override;

    ENG_REFLECT_MEMBERS(GridLayoutGroup, padding, childAlignment, cellSize, spacing, constraint, constraintCount)

private:
    // Cells on `axis` for `childCount` children, and the block they make.
    int CellCount(int axis, int childCount) const;
    float BlockSize(int axis, int cells) const;

    Vec2 cellSize_ = kDefaultCellSize;
    Vec2 spacing_{};
    GridConstraint constraint_ = GridConstraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace eng::ui
