#pragma once

#include "app/app_types.h"
#include "framework/component/ui_component.h"

namespace yumo::course::finishedcoursedetail {

/// A result level as a row of thumbs, from the left edge and without gaps. It takes no input.
class Stars : public UIComponent {
public:
    static constexpr double kThumbSide = 40;
    static constexpr const char* kThumb = "images/course/thumb.png";

    Stars();

    /// The number of thumbs.
    int level() const { return level_; }
    void setLevel(int level) { level_ = level; }

    void refresh() override;

private:
    int level_ = 0;
};

}  // namespace yumo::course::finishedcoursedetail
