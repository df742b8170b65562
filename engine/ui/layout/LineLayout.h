#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

/// Puts the children one after another, each at its own `size`.
class LineLayout : public LayoutGroup {
public:
    float spacing = 0;
    /// Makes each child as high as the row, or as wide as the column.
    bool stretch = false;

    static void Describe(Type<LineLayout>& type);

protected:
    explicit LineLayout(int axis) : _along(axis) {}

private:
    void Arrange() final;

    int _along;
};

/// From left to right.
class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

/// From top to bottom.
class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

}  // namespace engine
