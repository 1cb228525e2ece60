#pragma once

#include "framework/component/linear_group.h"

namespace kelo {

/// Stacks its children from top to bottom.
class VGroup : public LinearGroup {
    KELO_CLASS

public:
    virtual HAlign horizontalAlign() const { return horizontalAlign_.value_or(HAlign::Left); }
    void setHorizontalAlign(HAlign align) { horizontalAlign_ = align; }

protected:
    void setChildXY(int index) override;

    std::optional<HAlign> horizontalAlign_;
};

}  // namespace kelo
