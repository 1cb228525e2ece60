#pragma once

#include <optional>

#include "framework/component/container.h"
#include "framework/component/orientation.h"

namespace kelo {

namespace prop {
inline constexpr Key<double> gridWidth{"gridWidth"};
inline constexpr Key<double> gridHeight{"gridHeight"};
inline constexpr Key<double> gridHGap{"gridHGap"};
inline constexpr Key<double> gridVGap{"gridVGap"};
inline constexpr Key<HAlign> gridHorizontalAlign{"gridHorizontalAlign"};
inline constexpr Key<VAlign> gridVerticalAlign{"gridVerticalAlign"};
}  // namespace prop

/// Places its children in equal cells, line after line. A child is shrunk to its cell, but never enlarged.
/// The table does not grow with its children; see `toRealHealHeight`.
class Table : public Container {
    KELO_CLASS

public:
    void refresh() override;
    bool sizeChange(double width, double height) override;
    Node& addChildAt(Node& child, int index) override;

    /// The cells on one line, at least one.
    int getLineNum() const;
    /// Both count from 1, while the index counts from 0.
    int getChildRow(int index) const;
    int getChildColumn(int index) const;

    /// Horizontal fills row after row, vertical column after column.
    virtual Orientation orientation() const { return orientation_.value_or(Orientation::Vertical); }
    void setOrientation(Orientation orientation) { orientation_ = orientation; }
    virtual double gridWidth() const { return gridWidth_.value_or(kCellSide); }
    virtual void setGridWidth(double width) { gridWidth_ = unlessNaN(width); }
    virtual double gridHeight() const { return gridHeight_.value_or(kCellSide); }
    virtual void setGridHeight(double height) { gridHeight_ = unlessNaN(height); }
    /// The gaps are cut to whole numbers.
    virtual int gridHGap() const { return gridHGap_.value_or(kGap); }
    void setGridHGap(double gap) { gridHGap_ = platform::toInt32(gap); }
    virtual int gridVGap() const { return gridVGap_.value_or(kGap); }
    void setGridVGap(double gap) { gridVGap_ = platform::toInt32(gap); }
    /// A child's place inside its cell.
    HAlign gridHorizontalAlign() const { return gridHorizontalAlign_.value_or(HAlign::Center); }
    void setGridHorizontalAlign(HAlign align) { gridHorizontalAlign_ = align; }
    VAlign gridVerticalAlign() const { return gridVerticalAlign_.value_or(VAlign::Center); }
    void setGridVerticalAlign(VAlign align) { gridVerticalAlign_ = align; }

protected:
    void placeChildren(int first, int last) override;
    void refreshChildXY();
    void setChildXY(int index);

    // What subclasses need to answer defaults of their own.
    std::optional<Orientation> orientation_;
    std::optional<double> gridWidth_, gridHeight_;
    std::optional<int> gridHGap_, gridVGap_;

private:
    static constexpr double kCellSide = 120;
    static constexpr int kGap = 10;

    bool fillsRows() const { return orientation() == Orientation::Horizontal; }
    void fitToCell(UIComponent& child) const;

    std::optional<HAlign> gridHorizontalAlign_;
    std::optional<VAlign> gridVerticalAlign_;
};

}  // namespace kelo
