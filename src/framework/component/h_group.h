#pragma once

#include "framework/component/linear_group.h"

namespace kelo {

/// Lines its children up from left to right.
class HGroup : public LinearGroup {
    KELO_CLASS

public:
    virtual VAlign verticalAlign() const { return verticalAlign_.value_or(VAlign::Top); }
    void setVerticalAlign(VAlign align) { verticalAlign_ = align; }

protected:
    void setChildXY(int index) override;

    std::optional<VAlign> verticalAlign_;
};

}  // namespace kelo
