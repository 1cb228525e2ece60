#pragma once

#include "framework/component/scroll_axis.h"
#include "framework/component/ui_component.h"
#include "platform/device/timer.h"

namespace kelo {

class Image;
class Label;
class Print;
class Scroll;

/// Holds components inside insets, clips them, and lets the finger scroll them on the enabled axes, with
/// inertia, spring-back and pull-to-refresh.
///
/// The children live in an inner content layer, on which every child-list operation acts. The container's own
/// layers are, from the bottom: the background picture, the pull label, the content, the bar, and whatever
/// `addChildToSuper` adds. It is transparent, and spreads and gathers the values of its children.
class Container : public UIComponent {
    KELO_CLASS

public:
    static constexpr const char* pullDown = "下拉刷新";
    static constexpr const char* pullUp = "上拉加载";
    static constexpr const char* pullDownComplete = "松开刷新";
    static constexpr const char* pullUpComplete = "松开加载";

    Container();

    static double getTime();
    /// The global scroll lock, which a carousel takes for a swipe. While false, no press starts a drag.
    static bool canScroll();
    static void setCanScroll(bool free);

    // ---- Size and layout

    double width() const override { return width_.value_or(kDefaultSide); }
    double height() const override { return height_.value_or(kDefaultSide); }
    double backgroundAlpha() const override { return backgroundAlpha_.value_or(0); }
    bool complex() const override { return complex_.value_or(true); }

    double top() const { return top_.value_or(0); }
    void setTop(double inset) { top_ = unlessNaN(inset); }
    double bottom() const { return bottom_.value_or(0); }
    void setBottom(double inset) { bottom_ = unlessNaN(inset); }
    double left() const { return left_.value_or(0); }
    void setLeft(double inset) { left_ = unlessNaN(inset); }
    double right() const { return right_.value_or(0); }
    void setRight(double inset) { right_ = unlessNaN(inset); }
    double displayAreaWidth() const { return width() - left() - right(); }
    double displayAreaHeight() const { return height() - top() - bottom(); }
    /// The size that would show every child without scrolling; NaN before the first `calculateWH`.
    double realWidth() const { return realSize_.width(); }
    double realHeight() const { return realSize_.height(); }
    /// The content layer's size at construction.
    static double contentRealWidth() { return 1; }
    static double contentRealHeight() { return 1; }
    /// Takes effect at `refresh`.
    const QString& backgroundImage() const { return rarely().backgroundImage; }
    void setBackgroundImage(const QString& source) { editRarely().backgroundImage = source; }

    void refresh() override;
    void destory() override;
    bool sizeChange(double width, double height) override;
    virtual void layout();
    /// Fits the height to the children.
    virtual void toRealHealHeight() { sizeChange(width(), realHeight()); }
    void calculateWH();
    /// For after children have been moved or resized by hand.
    void calculateWHAndUpdateScroll();
    /// Fits the height to the children, and has the container that holds this one lay out again.
    void growInHolder();
    void setDesignMode(int level) override;

    // ---- Children, which must be components

    const std::vector<Ref<Node>>& children() const override { return content_->children(); }
    UIComponent& componentAt(int index) const { return static_cast<UIComponent&>(getChildAt(index)); }
    bool contains(const Node& node) const override { return content_->contains(node); }
    Node& addChildAt(Node& child, int index) override;
    Node& removeChildAt(int index) override;
    void removeChildren(int begin = 0, int end = std::numeric_limits<int>::max()) override;
    void setChildIndex(Node& child, int index) override;
    void swapChildrenAt(int first, int second) override;
    /// Places nothing until the next layout.
    void swapChildren(Node& first, Node& second) override { content_->swapChildren(first, second); }

    UIComponent& getContent() const { return *content_; }
    QPointF globalToContent(QPointF point) const { return content_->globalToLocal(point); }
    std::optional<QRectF> viewport() const override { return content_->viewport(); }
    void setViewport(std::optional<QRectF> viewport) override { content_->setViewport(viewport); }
    /// A fixed layer does not scroll and is not a child. The index counts the container's own layers.
    void addChildToSuper(Node& layer) { addChildAtToSuper(layer, static_cast<int>(ownChildren().size())); }
    void addChildAtToSuper(Node& layer, int index) { UIComponent::addChildAt(layer, index); }
    void removeChildFromSuper(Node& layer);
    /// Behind every layer.
    platform::Graphics& superGraphics() { return graphics(); }

    // ---- Scrolling (container_scroll.cpp)

    bool verticalScrollEnabled() const { return vertical_.enabled; }
    void setVerticalScrollEnabled(bool enabled) { vertical_.enabled = enabled; }
    bool horizontalScrollEnabled() const { return horizontal_.enabled; }
    void setHorizontalScrollEnabled(bool enabled) { horizontal_.enabled = enabled; }
    double verticalScrollPosition() const { return vertical_.offset; }
    double horizontalScrollPosition() const { return horizontal_.offset; }
    double verticalMaxScrollPosition() const { return vertical_.max; }
    double horizontalMaxScrollPosition() const { return horizontal_.max; }
    /// From the press until the content has come to rest.
    bool isScrolling() const { return mouseDowned_ || motion_.isRunning(); }
    /// The speeds of the motion, in units a frame; positive where the finger moved right or down.
    double speedX() const { return horizontal_.speed; }
    double speedY() const { return vertical_.speed; }
    /// The phase of the motion after a release: 0 while it glides, -1 while it springs back into range.
    int followMouse() const { return followMouse_; }

    /// Scrolls to the position, kept in range, without running a handler.
    void positionChange(double horizontal, double vertical);
    /// Shows the present offsets, which it does not bring into range. Runs on every change of the children.
    virtual void updateScroll(bool showBar = false);

    /// Run each time the content comes to rest after a release, even that of a plain tap.
    const Handler& scrollComplete() const { return rarely().scrollComplete; }
    void setScrollComplete(const Handler& handler) { editRarely().scrollComplete = handler; }
    /// Run at rest with (container, true) after a full pull down, (container, false) after a full pull up.
    /// Set it before `refresh`, which makes the pull label.
    const Handler& scrollRefresh() const { return rarely().scrollRefresh; }
    void setScrollRefresh(const Handler& handler) { editRarely().scrollRefresh = handler; }
    Label* scrollRefreshUI() const;
    /// Runs `scrollComplete`, then `scrollRefresh` if the pull went far enough.
    void SCROLL_COMPLETE();

    // ---- Printing (container_print.cpp)

    /// The part of the content that one printed page shows; the container's own size while unset.
    double printPageWidth() const { return rarely().printPageWidth.value_or(width()); }
    void setPrintPageWidth(double width) { editRarely().printPageWidth = unlessNaN(width); }
    double printPageHeight() const { return rarely().printPageHeight.value_or(height()); }
    void setPrintPageHeight(double height) { editRarely().printPageHeight = unlessNaN(height); }
    /// Prints the whole content: as one page into the given job, else in pages of the print page size.
    void print(Print* job = nullptr) override;
    void _print(UIComponent& view, Print* job = nullptr);

protected:
    /// The children from `first` to `last` have new neighbours; a group places them.
    virtual void placeChildren(int /*first*/, int /*last*/) {}
    /// While set, as from the start of the teardown, removals place and compute nothing. The name hides the
    /// node's repaint request, which a container never makes itself.
    [[nodiscard]] bool invalidate() const { return invalidate_; }
    void setInvalidate(bool invalidated) { invalidate_ = invalidated; }
    /// Both answer whether the position had to be brought into range.
    bool setVerticalScrollPosition(double position) { return vertical_.moveTo(position); }
    bool setHorizontalScrollPosition(double position) { return horizontal_.moveTo(position); }

    virtual void MOUSE_DOWN(PointerEvent& event);
    virtual void MOUSE_MOVE(PointerEvent& event);
    virtual void MOUSE_UP(PointerEvent& event);
    void ENTER_FRAME();
    /// Stops the motion where it is.
    void clearEnterFrame() { motion_.stop(); }
    /// Brings both offsets within `allowance` of their range. An axis stopped beyond a positive allowance
    /// loses its speed.
    void calculateScroll(double allowance);

    void childResized() override { layout(); }
    void _drawSkin(const SkinColors& colors) override;

private:
    static constexpr double kDefaultSide = 400;

    void childrenChangedFrom(int index);
    void addBackgroundPicture();
    void listenForDrags();
    void addPullLabel();
    void updatePullLabel();
    QPoint pointerPosition(const PointerEvent& event) const;
    QPoint startPoint() const { return {rarely().startX, rarely().startY}; }
    bool isDragTo(QPoint pointer) const;
    void startMotion(QPointF speed);
    void comeToRest();

    /// What few containers have: a background picture, a pull label, printing, and the press of a drag.
    struct Rarely {
        std::optional<double> printPageWidth, printPageHeight;
        QString backgroundImage;
        Ref<Image> backgroundImageUI;
        Ref<Label> scrollRefreshUI;
        Handler scrollComplete, scrollRefresh;
        /// Where and when the press that may become a drag began, and where the finger was last, in whole
        /// units of the container.
        int startX = 0, startY = 0, endX = 0, endY = 0;
        double startTime = 0;

        /// The container's block, or one with nothing set while it has none.
        static const Rarely& of(const Container& container) { return container.rarely_.get(); }
        /// The container's block, if it has one.
        static Rarely* find(Container& container) { return container.rarely_.find(); }
    };
    const Rarely& rarely() const { return rarely_.get(); }
    Rarely& editRarely() { return rarely_.edit(); }

    std::optional<double> top_, bottom_, left_, right_;
    QSizeF realSize_{kNaN, kNaN};
    Ref<UIComponent> content_;
    Ref<Scroll> scroll_;
    ScrollAxis horizontal_, vertical_;
    bool invalidate_ = false;
    bool mouseDowned_ = false;
    bool holdsChildrenInput_ = false;
    int followMouse_ = 0;
    platform::Timer motion_;
    /// Made when the first of its properties is set; until then every one of them answers its default.
    SideBlock<Rarely> rarely_;
};

}  // namespace kelo
