#pragma once

#include <functional>

#include "app/app_types.h"
#include "framework/component/h_group.h"

namespace kelo {
class Label;
}

namespace yumo::task::details {

/// A strip of text tabs of equal width; the one named by `title` starts selected. With a single label there
/// is nothing to choose.
class Menu : public HGroup {
public:
    Menu();

    QStringList dataProvider;
    std::function<void(const QString&)> itemClickComplete;

    Color fontColor() const { return fontColor_.value_or(Theme::fontColor); }
    void setFontColor(Color color) { fontColor_ = color; }
    int fontSize() const { return fontSize_.value_or(Theme::fontSize); }
    void setFontSize(int size) { fontSize_ = size; }

    void refresh() override;
    /// Appends one tab.
    void createLabelItem(const QString& label, double width);
    /// The selected tab's label; empty for none.
    QString selectedLabel() const;

private:
    void select(const QString& label);
    void showSelected(Label& item, bool selected);

    std::optional<Color> fontColor_;
    std::optional<int> fontSize_;
};

}  // namespace yumo::task::details
