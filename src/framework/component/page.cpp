#include "framework/component/page.h"

#include "framework/component/page_top.h"
#include "framework/reflect/describe.h"
#include "framework/reflect/reflect.h"

namespace kelo {

const ClassInfo& Page::staticClass() {
    static const ClassInfo info =
        Describe<Page, UIComponent>("kelo.framework.component.Page")
            .property("pageTop", &Page::pageTop, &Page::setPageTop)
            .property("pageMiddle", &Page::pageMiddle, &Page::setPageMiddle)
            .property("pageBottom", &Page::pageBottom, &Page::setPageBottom)
            .property("beforeBack", &Page::beforeBack, &Page::setBeforeBack, &Page::beforeBack_)
            .property("titleClick", &Page::titleClick, &Page::setTitleClick, &Page::titleClick_)
            .method("layout", &Page::layout);
    return info;
}

Page::Page() : pageTop_(PageTop::staticClass()) {
    setBackground(true);
    setBackgroundColor(Theme::systemBackgroundColor);
}

void Page::refresh() {
    UIComponent::refresh();
    if (!pageMiddleUI_) pageMiddleUI_ = Reflect::reflect<UIComponent>(pageMiddle_);
    if (!pageTopUI_) addTop();
    if (!pageBottomUI_) addBottom();
    layout();
}

bool Page::sizeChange(double width, double height) {
    if (!UIComponent::sizeChange(width, height)) return false;
    layout();
    return true;
}

void Page::layout() {
    double top = 0;
    double bottom = height();
    if (UIComponent* bar = pageTopUI()) {
        bar->sizeChange(width(), bar->height());
        top = bar->height();
    }
    if (UIComponent* foot = pageBottomUI()) {
        foot->sizeChange(width(),
                         foot->width() > 0 ? foot->height() * width() / foot->width() : foot->height());
        bottom -= foot->height();
        foot->setY(bottom);
    }

    UIComponent* middle = pageMiddleUI();
    if (!middle) return;
    middle->setY(top);
    if (std::exchange(middleAdded_, true)) {
        middle->sizeChange(width(), bottom - top);
    } else {
        addChildAt(*middle, 0);
        middle->setSize(width(), bottom - top);
        middle->refresh();
    }
}

void Page::addTop() {
    pageTopUI_ = Reflect::reflect<UIComponent>(pageTop_);
    if (!pageTopUI_) return;
    if (auto* bar = dynamic_cast<PageTop*>(pageTopUI())) bar->setTitleClick(titleClick_);
    pageTopUI_->setTitle(title());
    addChild(*pageTopUI_);
    pageTopUI_->refresh();
}

void Page::addBottom() {
    pageBottomUI_ = Reflect::reflect<UIComponent>(pageBottom_);
    if (!pageBottomUI_) return;
    addChild(*pageBottomUI_);
    pageBottomUI_->refresh();
}

}  // namespace kelo
