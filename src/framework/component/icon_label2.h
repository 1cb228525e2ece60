#pragma once

#include "framework/component/label.h"

namespace kelo {

/// The red badge of an `Icon`. Sizes are in plain units.
class IconLabel2 : public Label {
    KELO_CLASS

public:
    IconLabel2();

    /// The width that the badge needs.
    double textWidth() const override;

protected:
    void layout() override;
    void _drawSkin(const SkinColors& colors) override;
};

}  // namespace kelo
