/*
 * Creates single components and gives them their look, size and place before the `refresh` that
 * puts these to use.
 */
#include "framework/component/builders.h"

#include "framework/component/image.h"

namespace kelo::builders {
namespace {

// Draws its background box only between the two insets: at a width of 100 with 10 left and 20
// right, the box starts at 10 and is 70 wide.
class Strip : public UIComponent {
public:
    Strip(double left, double right) : left_(left), right_(right) {}

protected:
    void _drawSkin(const SkinColors& colors) override {
        graphics().clear();
        drawBox({left_, 0, width() - left_ - right_, height()}, colors, border());
    }

private:
    double left_;
    double right_;
};

}  // namespace

Image& createImage(const Value& source, double width, double height, double x, double y, UIComponent* parent,
                   const Handler& click) {
    auto& image = create<Image>();
    image.setFillMode(FillMode::Scale);
    image.setSize(width, height);
    image.moveTo(x, y);
    image.setClick(click);
    image.refresh();
    // The value comes after `refresh`, when the fill mode, the size and the click are already set.
    image.setValue(source);
    if (parent) parent->addChild(image);
    return image;
}

UIComponent& createGapUI(Color color, double width, double height, double alpha, double x, double y,
                         double left, double right) {
    auto& strip = create<Strip>(left, right);
    strip.setBackgroundColor(color);
    strip.setBackgroundAlpha(alpha);
    strip.setSize(width, height);
    strip.moveTo(x, y);
    strip.refresh();
    return strip;
}

}  // namespace kelo::builders
