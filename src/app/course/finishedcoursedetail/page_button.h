#pragma once

#include "app/app_types.h"
#include "framework/component/ui_component.h"

namespace yumo::course::finishedcoursedetail {

/// The bottom bar of "宝贝表现": "宝贝作业" and "点评老师", each half the width.
class PageButton : public UIComponent {
    KELO_CLASS

public:
    /// Run with the tapped label, whose `valueField` is its text.
    const Handler& buttonClick() const { return buttonClick_; }
    void setButtonClick(const Handler& handler) { buttonClick_ = handler; }

    double height() const override;

    void refresh() override;

private:
    void addButton(const QString& text, Color color, double x);

    Handler buttonClick_;
};

}  // namespace yumo::course::finishedcoursedetail
