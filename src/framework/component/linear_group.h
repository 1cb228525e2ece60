#pragma once

#include "framework/component/container.h"

namespace kelo {

/// What `VGroup` and `HGroup` share: children in a line, a gap apart. A group does not size itself by them;
/// see `toRealHealHeight`.
///
/// A child is placed when it is added, by the size it has then. One that changes through `sizeChange` lays
/// the group out again; a size that is only set takes effect at the next layout.
class LinearGroup : public Container {
    KELO_CLASS

public:
    int gap() const { return gap_.value_or(0); }
    /// Cut to a whole number.
    void setGap(double gap) { gap_ = platform::toInt32(gap); }

    void layout() override;

protected:
    virtual void setChildXY(int index) = 0;
    void refreshChildXY() { placeChildren(0, numChildren() - 1); }
    void placeChildren(int first, int last) override;

private:
    std::optional<int> gap_;
};

}  // namespace kelo
