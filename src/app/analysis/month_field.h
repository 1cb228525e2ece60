#pragma once

#include <functional>

#include "app/app_types.h"
#include "framework/component/ui_component.h"

namespace kelo {
class TextInput;
}

namespace yumo::analysis {

/// The month above a detail page's figures: "2026年03月 ▲". A tap opens the month wheels; when they close on
/// another month, that month is shown and handed to `monthChosen`.
class MonthField : public UIComponent {
public:
    explicit MonthField(const std::function<void(const QString&)>& monthChosen);

    /// "yyyy年MM月".
    const QString& shownMonth() const { return shownMonth_; }

    void refresh() override;

private:
    void show(const QString& month, bool open);
    void pick();

    std::function<void(const QString&)> monthChosen_;
    QString shownMonth_;
    Ref<TextInput> text_;
};

}  // namespace yumo::analysis
