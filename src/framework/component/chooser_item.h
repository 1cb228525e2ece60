#pragma once

#include <QString>
#include <optional>

#include "framework/array_list.h"
#include "framework/component/choser_mask.h"
#include "framework/component/v_group.h"

namespace kelo {

/// One column of a wheel picker: rows that the finger scrolls behind a fixed band. When they come to rest,
/// the nearest row snaps into the band and its item is selected. Tapping a row selects nothing.
///
/// Its children are a spacer, one `Label` for each item with that item as its `data`, and another spacer.
class ChooserItem : public VGroup {
    KELO_CLASS

public:
    /// Seven rows: the band, and three on either side.
    static double standardHeight();

    ChooserItem();

    /// Builds the rows anew and preselects one, without a change.
    void refresh() override;
    void layout() override;
    /// A wheel never shows a bar.
    void updateScroll(bool /*showBar*/ = false) override { VGroup::updateScroll(false); }

    /// Null while the column is empty.
    const Value& selectedItem() const { return selectedItem_; }
    /// Moves the first row with a loosely equal item into the band, without a change.
    void setSelectedItem(const Value& item);
    const ChoserMask& mask() const { return *mask_; }

    // ---- Properties that take effect at the next `refresh`

    const ArrayList& dataProivder() const { return dataProivder_; }
    void setDataProivder(const ArrayList& items) { dataProivder_ = items; }
    /// The member that a row shows when its item is a record.
    const QString& itemLabelField() const { return itemLabelField_; }
    void setItemLabelField(const QString& field) { itemLabelField_ = field; }
    /// The whole text of the row to preselect; without a match that is the first row.
    const std::optional<QString>& defaultLabel() const { return defaultLabel_; }
    void setDefaultLabel(const std::optional<QString>& label) { defaultLabel_ = label; }
    /// A longer text is cut, and ends in an ellipsis.
    int maxCharNum() const { return maxCharNum_; }
    void setMaxCharNum(int count) { maxCharNum_ = count; }
    HAlign textHorizontalAlign() const { return textHorizontalAlign_; }
    void setTextHorizontalAlign(HAlign align) { textHorizontalAlign_ = align; }
    double fontSize() const { return fontSize_; }
    void setFontSize(double size) { fontSize_ = size; }
    Color fontColor() const { return fontColor_; }
    void setFontColor(Color color) { fontColor_ = color; }

private:
    static constexpr int kDefaultMaxCharNum = 30;

    int rowCount() const;
    double rowHeight() const { return mask_->y2() - mask_->y1(); }
    QString labelOf(const Value& item) const;
    void addSpacer(double height);
    void addRow(const Value& item, const QString& label);
    /// Rows count from 1, as the children do.
    void select(int row);
    void snap();

    Ref<ChoserMask> mask_;
    ArrayList dataProivder_;
    QString itemLabelField_;
    std::optional<QString> defaultLabel_;
    Value selectedItem_ = nullptr;
    int maxCharNum_ = kDefaultMaxCharNum;
    HAlign textHorizontalAlign_ = HAlign::Center;
    double fontSize_ = Theme::fontSize_big;
    Color fontColor_ = Theme::fontColor;
};

}  // namespace kelo
