#pragma once

#include "framework/types.h"
#include "platform/display/shape.h"

namespace kelo {

/// The base of pictures that are drawn by code, which an `Icon` shows when its value names such a class.
///
/// A subclass hands its design to the constructor, overrides `draw`, and calls it from its own constructor.
class BaseIcon : public platform::Shape {
public:
    BaseIcon();

    /// The design size, scaled. An icon is sized by scaling alone, so the setters do nothing.
    double width() const override { return design_.width * scaleX(); }
    double height() const override { return design_.height * scaleY(); }
    void setWidth(double /*width*/) {}
    void setHeight(double /*height*/) {}

    bool background() const { return design_.background; }
    Color backgroundColor() const { return design_.backgroundColor; }
    double backgroundAlpha() const { return design_.backgroundAlpha; }

protected:
    struct Design {
        double width = 100;
        double height = 100;
        bool background = true;
        Color backgroundColor = 0x000000;
        double backgroundAlpha = 1;
    };

    explicit BaseIcon(const Design& design);

    /// Starts afresh with the background square, when there is one.
    virtual void draw();

private:
    Design design_;
};

}  // namespace kelo
