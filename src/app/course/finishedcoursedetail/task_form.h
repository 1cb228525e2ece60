#pragma once

#include "app/app_types.h"
#include "framework/component/ui_component.h"

namespace kelo {
class Image;
}

namespace yumo::course::finishedcoursedetail {

/// A task taught in the class: the selection star, its name, and an arrow that opens the task page. A tap
/// anywhere selects the row, the arrow's too.
class TaskForm : public UIComponent {
    KELO_CLASS

public:
    TaskForm();

    bool bottomLine() const { return bottomLine_; }
    void setBottomLine(bool on) { bottomLine_ = on; }
    /// Run with the arrow's area.
    const Handler& moreClick() const { return moreClick_; }
    void setMoreClick(const Handler& handler) { moreClick_ = handler; }
    Image* starImg() const { return starImg_.get(); }

    double height() const override;

    void refresh() override;

protected:
    void _drawSkin(const SkinColors& colors) override;

private:
    bool bottomLine_ = true;
    Handler moreClick_;
    Ref<Image> starImg_;
};

}  // namespace yumo::course::finishedcoursedetail
