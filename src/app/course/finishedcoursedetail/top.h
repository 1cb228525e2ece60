#pragma once

#include "app/app_types.h"
#include "framework/component/ui_component.h"

namespace yumo::course::finishedcoursedetail {

/// The top line of "宝贝表现": the class's name and state, and "【信息】", which shows the class's facts in
/// a pop-up.
class Top : public UIComponent {
    KELO_CLASS

public:
    /// `info` holds the facts that the pop-up shows; it also starts out as the line's `data`, which the page
    /// then replaces by the class's record from the week.
    explicit Top(const Value& info = {});

    double height() const override;

    void refresh() override;
    void courseMoreClick();

private:
    Value info_;
};

}  // namespace yumo::course::finishedcoursedetail
