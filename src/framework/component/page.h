#pragma once

#include "framework/component/ui_component.h"
#include "framework/reflect/component_source.h"

namespace kelo {

/// The frame of a screen: a top bar, a middle part and a bottom part, each built once and kept laid out.
///
/// A screen sets its title and names its parts before `Page::refresh` runs. The middle part is refreshed
/// only once it has its final size. A part named later is built by the next `refresh`.
class Page : public UIComponent {
    KELO_CLASS

public:
    Page();

    /// A `PageTop` unless set; null for a page without a bar.
    const ComponentSource& pageTop() const { return pageTop_; }
    void setPageTop(const ComponentSource& source) { pageTop_ = source; }
    const ComponentSource& pageMiddle() const { return pageMiddle_; }
    void setPageMiddle(const ComponentSource& source) { pageMiddle_ = source; }
    const ComponentSource& pageBottom() const { return pageBottom_; }
    void setPageBottom(const ComponentSource& source) { pageBottom_ = source; }

    /// The built parts; null before they are.
    UIComponent* pageTopUI() const { return pageTopUI_.get(); }
    UIComponent* pageMiddleUI() const { return pageMiddleUI_.get(); }
    UIComponent* pageBottomUI() const { return pageBottomUI_.get(); }
    /// The middle part, if it is a `T`.
    template <class T = UIComponent>
    T* getPageMiddleUI() const {
        return dynamic_cast<T*>(pageMiddleUI());
    }

    /// Run when `back` pops the page: after it has left its stack, before its teardown.
    const Handler& beforeBack() const { return beforeBack_; }
    void setBeforeBack(const Handler& handler) { beforeBack_ = handler; }
    /// Run with (bar, segment) when a segment of a title such as "全部,活动" is chosen.
    const Handler& titleClick() const { return titleClick_; }
    void setTitleClick(const Handler& handler) { titleClick_ = handler; }

    void refresh() override;
    bool sizeChange(double width, double height) override;
    virtual void layout();

private:
    void addTop();
    void addBottom();

    ComponentSource pageTop_, pageMiddle_, pageBottom_;
    Ref<UIComponent> pageTopUI_, pageMiddleUI_, pageBottomUI_;
    Handler beforeBack_, titleClick_;
    bool middleAdded_ = false;
};

}  // namespace kelo
