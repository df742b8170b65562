#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

/// Gives each child one cell, filling rows from the top left.
class GridLayout final : public LayoutGroup {
public:
    Vec2 cellSize{100};
    Vec2 spacing{0};
    /// 0 for as many as fit.
    int columns = 0;

    static void Describe(Type<GridLayout>& type);

private:
    void Arrange() override;
    int ColumnCount() const;
};

}  // namespace engine
