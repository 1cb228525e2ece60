#pragma once

#include <QStringList>
#include <vector>

#include "framework/component/chooser_item.h"

namespace kelo {

/// What the date, number and region pickers share: one to three wheels side by side.
///
/// A picker has no value of its own. Its `change` runs each time a wheel stops on another item.
class WheelPicker : public UIComponent {
    KELO_CLASS

public:
    /// Shows the picker as the pop-up, across the bottom of the screen. That also refreshes it.
    void showAtBottom();

protected:
    static constexpr int kMostColumns = 3;

    WheelPicker();

    int columnCount() const { return static_cast<int>(columns_.size()); }
    /// Keeps the columns that there are, as far as they are needed.
    void setColumnCount(int count);
    ChooserItem& column(int index) const { return *columns_.at(index); }
    /// Gives a column its width, and puts it right of the one before it.
    ChooserItem& placeColumn(int index, double width, HAlign textAlign = HAlign::Center);
    /// The selected item of each column.
    QStringList selectedTexts() const;

private:
    std::vector<Ref<ChooserItem>> columns_;
};

}  // namespace kelo
