#pragma once

#include "app/app_types.h"
#include "framework/component/ui_component.h"

namespace yumo::course::table {

/// A square outline with a chevron that points left or right; a tap anywhere on it counts.
class Arrows : public UIComponent {
    KELO_CLASS

public:
    const QString& direction() const { return direction_; }
    void setDirection(const QString& direction) { direction_ = direction; }

    double backgroundAlpha() const override { return backgroundAlpha_.value_or(0); }

protected:
    void _drawSkin(const SkinColors& colors) override;

private:
    QString direction_ = "left";
};

}  // namespace yumo::course::table
