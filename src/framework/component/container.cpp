/*
 * Keeps the children in an inner content layer, measures them and passes the result on to
 * scrolling. Adding or removing a child ends in `childrenChangedFrom`, which has the neighbours
 * placed, then measures the content and updates the scroll range. `refresh` draws the skin, makes
 * the optional layers once and then lays out; `layout` moves the content to its insets and
 * measures again. Calls qualified with `UIComponent::` reach the container's own layers, where the
 * overrides would act on the content.
 */
#include "framework/component/container.h"

#include <algorithm>

#include "framework/component/content.h"
#include "framework/component/image.h"
#include "framework/component/label.h"
#include "framework/component/scroll.h"
#include "framework/reflect/describe.h"

// Layers, children and layout.
namespace kelo {

const ClassInfo& Container::staticClass() {
    using C = Container;
    static const ClassInfo info =
        Describe<C, UIComponent>("kelo.framework.component.Container")
            .property(prop::top, &C::top, &C::setTop, &C::top_)
            .property(prop::bottom, &C::bottom, &C::setBottom, &C::bottom_)
            .property(prop::left, &C::left, &C::setLeft, &C::left_)
            .property(prop::right, &C::right, &C::setRight, &C::right_)
            .property(prop::backgroundImage, &C::backgroundImage, &C::setBackgroundImage,
                      &C::Rarely::backgroundImage)
            .property(prop::verticalScrollEnabled, &C::verticalScrollEnabled, &C::setVerticalScrollEnabled)
            .property(prop::horizontalScrollEnabled, &C::horizontalScrollEnabled,
                      &C::setHorizontalScrollEnabled)
            .property(prop::scrollComplete, &C::scrollComplete, &C::setScrollComplete,
                      &C::Rarely::scrollComplete)
            .property(prop::scrollRefresh, &C::scrollRefresh, &C::setScrollRefresh, &C::Rarely::scrollRefresh)
            .property(prop::printPageWidth, &C::printPageWidth, &C::setPrintPageWidth,
                      &C::Rarely::printPageWidth)
            .property(prop::printPageHeight, &C::printPageHeight, &C::setPrintPageHeight,
                      &C::Rarely::printPageHeight)
            .property("verticalScrollPosition", &C::verticalScrollPosition)
            .property("horizontalScrollPosition", &C::horizontalScrollPosition)
            .method("layout", &C::layout);
    return info;
}

Container::Container() : content_(create<Content>()), scroll_(create<Scroll>()) {
    addChildToSuper(*content_);
    addChildToSuper(*scroll_);
    listenForDrags();
}

void Container::refresh() {
    drawSkin();
    content_->refresh();
    // Both optional layers go in at index 0, so when one refresh makes both, the picture, added
    // second, lies beneath the label.
    if (scrollRefresh() && !rarely().scrollRefreshUI) addPullLabel();
    if (!backgroundImage().isEmpty() && !rarely().backgroundImageUI) addBackgroundPicture();
    layout();
}

void Container::destory() {
    // Set before the base teardown, so that children removed from here on cause no placing or
    // measuring. With the motion stopped and the press forgotten, no later frame or move scrolls
    // the container.
    setInvalidate(true);
    clearEnterFrame();
    mouseDowned_ = false;
    UIComponent::destory();
}

bool Container::sizeChange(double width, double height) {
    if (!UIComponent::sizeChange(width, height)) return false;
    layout();
    return true;
}

void Container::layout() {
    if (Label* label = scrollRefreshUI()) label->setX((width() - label->width()) / 2);
    content_->moveTo(left() + getBorderSize(), top() + getBorderSize());
    calculateWHAndUpdateScroll();
    if (Image* picture = rarely().backgroundImageUI.get()) picture->sizeChange(width(), height());
}

void Container::calculateWH() {
    double extentX = 0;
    double extentY = 0;
    for (const Ref<Node>& child : children()) {
        // The extents start at 0 and grow with the far edge of a child, whether or not it is
        // visible; a child lying wholly at negative positions adds nothing.
        extentX = std::max(extentX, child->x() + child->width());
        extentY = std::max(extentY, child->y() + child->height());
    }
    const double borders = 2 * getBorderSize();
    realSize_ = {extentX + left() + right() + borders, extentY + top() + bottom() + borders};
    // The content is never smaller than the display area, which keeps the scroll range from
    // turning negative. With a display area 380 wide and children reaching to 300, the content is
    // 380 wide.
    content_->sizeChange(std::max(extentX, displayAreaWidth()), std::max(extentY, displayAreaHeight()));
}

void Container::calculateWHAndUpdateScroll() {
    calculateWH();
    updateScroll();
}

void Container::growInHolder() {
    // The own height has to be settled first, because the holder measures it. By default it comes
    // from the last `calculateWH`, so children moved by hand need measuring before this.
    toRealHealHeight();
    if (auto* holder = dynamic_cast<Container*>(getParent())) holder->calculateWHAndUpdateScroll();
}

void Container::setDesignMode(int level) {
    UIComponent::setDesignMode(level);
    if (level != 0 && level != 1 && level != 3) return;
    // Levels 0 and 1 go down through nested containers. Level 3 reaches the direct children as 4,
    // which a container among them does not pass on.
    for (UIComponent* child : childrenOf()) child->setDesignMode(level == 3 ? 4 : level);
}

Node& Container::addChildAt(Node& child, int index) {
    if (!dynamic_cast<UIComponent*>(&child)) throw Error("只能添加UIComponent类型的对象");
    // Read before the content changes. A child that is already here is being moved, say from 2 to
    // 5, and then the placing has to start at 2.
    const int formerIndex = child.parent() == content_.get() ? getChildIndex(child) : index;
    content_->addChildAt(child, index);
    childrenChangedFrom(std::min(index, formerIndex));
    return child;
}

Node& Container::removeChildAt(int index) {
    Node& child = content_->removeChildAt(index);
    childrenChangedFrom(index);
    return child;
}

void Container::removeChildren(int begin, int end) {
    content_->removeChildren(begin, end);
    childrenChangedFrom(0);
}

void Container::setChildIndex(Node& child, int index) {
    const int formerIndex = getChildIndex(child);
    content_->setChildIndex(child, index);
    // Only the children between the two positions shift: a move from 1 to 4 places 1 to 4. The
    // content is not measured again here.
    placeChildren(std::min(index, formerIndex), std::max(index, formerIndex));
}

void Container::swapChildrenAt(int first, int second) {
    content_->swapChildrenAt(first, second);
    placeChildren(std::min(first, second), std::max(first, second));
}

void Container::removeChildFromSuper(Node& layer) {
    const auto found = std::ranges::find(ownChildren(), &layer, &Ref<Node>::get);
    // The layer has to be one of the container's own, since the index found is used without a
    // check.
    UIComponent::removeChildAt(static_cast<int>(found - ownChildren().begin()));
}

void Container::_drawSkin(const SkinColors& colors) {
    // Clearing precedes the early return, so that a background or border switched off since the
    // last drawing disappears.
    graphics().clear();
    if (!background() && !border()) return;
    drawBox({0, 0, width(), height()}, colors, border(),
            cornerRadius().isUniform() && cornerRadius().topLeft > 0);
    if (designMode() > 0) setDesignModeFilters();
}

void Container::childrenChangedFrom(int index) {
    if (invalidate()) return;
    // The range can be empty: removing the last of three children asks for 2 to 1, so an override
    // of `placeChildren` has to accept that.
    placeChildren(index, numChildren() - 1);
    calculateWHAndUpdateScroll();
}

void Container::addBackgroundPicture() {
    auto& picture = create<Image>();
    editRarely().backgroundImageUI = picture;
    picture.setFillMode(FillMode::Clip);
    picture.setSize(width(), height());
    picture.refresh();
    addChildAtToSuper(picture, 0);
    picture.setValue(backgroundImage());
}

}  // namespace kelo
