/*
 * Counts the active children, works out columns and rows, has the base class fit the object to
 * that block, then visits the children again to fill the cells row by row.
 */
#include "engine/ui/layout/GridLayout.h"

#include <algorithm>

namespace engine {

void GridLayout::Describe(Type<GridLayout>& type) {
    type.Base<LayoutGroup>();
    type.Field("cellSize", &GridLayout::cellSize).Min(1);
    type.Field("spacing", &GridLayout::spacing);
    type.Field("columns", &GridLayout::columns).Min(0);
}

int GridLayout::ColumnCount() const {
    if (columns > 0) return columns;
    // Cells that fit exactly must not lose a column to rounding.
    constexpr float kSlack = 0.01f;
    // The last cell needs no gap, so one spacing is added to the room: 320 wide with cells of 100
    // and spacing 10 gives 330.01 / 110 = 3 columns.
    const float step = std::max(cellSize.x + spacing.x, 1.0f);
    return std::max(1, static_cast<int>((InnerSize().x + spacing.x + kSlack) / step));
}

void GridLayout::Arrange() {
    int count = 0;
    ForEachChild([&](Object&) { ++count; });
    const int across = ColumnCount();
    const Vec2 step = cellSize + spacing;
    // Rows round up: 7 children in 3 columns need (7 + 2) / 3 = 3.
    const Vec2 cells(across, (count + across - 1) / across);
    const Vec2 corner = MakeRoomFor(glm::max(cells * step - spacing, 0.0f));

    int index = 0;
    ForEachChild([&](Object& child) {
        Put(child, corner + step * Vec2(index % across, index / across), cellSize);
        ++index;
    });
}

}  // namespace engine
