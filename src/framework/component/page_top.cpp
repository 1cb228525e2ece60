#include "framework/component/page_top.h"

#include "framework/component/h_group.h"
#include "framework/component/image.h"
#include "framework/component/label.h"
#include "framework/reflect/describe.h"
#include "framework/system/application.h"
#include "framework/system/entry.h"

namespace kelo {
namespace {

// In millimetres.
constexpr double kBarHeight = 8;
constexpr double kStatusBand = 2.5;
constexpr double kTitleMargin = 1.3;

// In units of the 1242-wide design.
constexpr double kDesignWidth = 1242;
constexpr double kButtonWidth = 150;

constexpr double kTitleWidth = 320;
constexpr double kTextButtonPadding = 30;
constexpr Color kWhite = 0xFFFFFF;

bool isChosen(const Label& segment) {
    return segment.backgroundAlpha() == 1;
}

void setChosen(Label& segment, bool chosen) {
    segment.setFontColor(chosen ? Theme::systemColor : kWhite);
    segment.setBackgroundAlpha(chosen ? 1 : 0);
    segment.refresh();
}

void frameAsSegment(Label& label, bool isFirst, bool isLast) {
    const double left = isFirst ? 2 * Theme::cornerRadius : 0;
    const double right = isLast ? 2 * Theme::cornerRadius : 0;
    label.setBold(true);
    label.setBorder(true);
    label.setBorderColor(kWhite);
    label.setBorderSize(2 * Theme::borderSize);
    label.setCornerRadius({left, right, left, right});
}

}  // namespace

const ClassInfo& PageTop::staticClass() {
    using C = PageTop;
    static const ClassInfo info =
        Describe<C, UIComponent>("kelo.framework.component.PageTop")
            .property("backImage", &C::backImage, &C::setBackImage)
            .property("backClick", &C::backClick, &C::setBackClick)
            .property("moreImage", &C::moreImage, &C::setMoreImage, &C::moreImage_)
            .property("rightText", &C::rightText, &C::setRightText, &C::rightText_)
            .property("clickRight", &C::clickRight, &C::setClickRight, &C::clickRight_)
            .property("titleClick", &C::titleClick, &C::setTitleClick, &C::titleClick_)
            .property(prop::backgroundImage, &C::backgroundImage, &C::setBackgroundImage,
                      &C::backgroundImage_)
            .method("backUp", &C::backUp);
    return info;
}

PageTop::PageTop()
    : statusBand_(Entry::isIOS() ? kStatusBand * Theme::dpi : 0),
      barHeight_(kBarHeight * Theme::dpi + statusBand_) {
    setBackground(true);
    setBackgroundColor(Theme::systemColor);
    setSize(kDesignWidth, barHeight_);
}

QString PageTop::getBarPath() {
    return Entry::isIOS() ? "images/top/bar_ios.png" : "images/top/bar.png";
}

Image* PageTop::bar() const {
    return bar_.get();
}

Image* PageTop::back() const {
    return back_.get();
}

Image* PageTop::more() const {
    return more_.get();
}

HGroup* PageTop::titleUI() const {
    return titleUI_.get();
}

Label* PageTop::rightTextUI() const {
    return rightTextUI_.get();
}

void PageTop::refresh() {
    UIComponent::refresh();
    if (!back_ && !backImage_.isEmpty()) back_ = addPictureButton(backImage_, [this] { backUp(); });
    if (!more_ && !moreImage_.isEmpty()) more_ = addPictureButton(moreImage_, [this] { clickTheRight(); });
    if (!titleUI_ && !title().isEmpty()) {
        titleUI_ = build<HGroup>({prop::background = false, prop::width = scaled(kTitleWidth),
                                  prop::verticalAlign = VAlign::Center});
    }
    if (!rightText_.isEmpty()) {
        if (!rightTextUI_) addTextButton();
        rightTextUI_->setValue(rightText_);
    }
    layout();
}

bool PageTop::sizeChange(double width, double height) {
    if (!UIComponent::sizeChange(width, height)) return false;
    layout();
    return true;
}

void PageTop::layout() {
    const double buttonWidth = kButtonWidth * Theme::ratio1242;
    if (bar_) bar_->sizeChange(width(), barHeight_);
    if (back_) {
        back_->sizeChange(buttonWidth, barHeight_ - statusBand_);
        back_->moveTo(0, statusBand_);
    }
    if (more_) {
        more_->sizeChange(buttonWidth, barHeight_ - statusBand_);
        more_->moveTo(width() - buttonWidth, statusBand_);
    }
    if (rightTextUI_) {
        rightTextUI_->sizeChange(rightTextUI_->textWidth() + scaled(kTextButtonPadding), barHeight_);
        rightTextUI_->moveTo(width() - rightTextUI_->width(),
                             statusBand_ * Theme::ratio1242 - statusBand_ / 2);
    }
    if (titleUI_) layoutTitle();
}

void PageTop::backUp() {
    if (backClick_) {
        backClick_.call({*this});
    } else if (const Ref<Application> stack = application()) {
        stack->back();
    }
}

void PageTop::clickTheRight() {
    executeEvent(clickRight_);
}

Image& PageTop::addPictureButton(const QString& path, const Handler& click) {
    auto& button = build<Image>({prop::backgroundAlpha = 0, prop::click = click});
    button.setValue(path);
    return button;
}

void PageTop::addTextButton() {
    rightTextUI_ = build<Label>({prop::fontColor = kWhite, prop::horizontalAlign = HAlign::Center,
                                 prop::click = [this] { clickTheRight(); }});
}

void PageTop::layoutTitle() {
    const double margin = kTitleMargin * Theme::dpi;
    titleUI_->sizeChange(titleUI_->width(), barHeight_ - statusBand_ - 2 * margin);
    titleUI_->moveTo((width() - titleUI_->width()) / 2, statusBand_ + margin);
    if (titleUI_->numChildren() == 0) addSegments();
}

void PageTop::addSegments() {
    const QStringList pieces = title().split(',');
    const auto count = static_cast<int>(pieces.size());
    for (int index = 0; index < count; ++index) {
        auto& label = create<Label>();
        label.setSize(titleUI_->width() / count, titleUI_->height());
        label.setBackground(true);
        label.setFontSize(Theme::fontSize_big);
        label.setHorizontalAlign(HAlign::Center);
        if (count > 1) frameAsSegment(label, index == 0, index == count - 1);
        if (titleClick_) label.setClick([this](Label& tapped) { chooseSegment(tapped); });
        setChosen(label, count > 1 && index == 0);
        label.setValue(pieces[index]);
        titleUI_->addChild(label);
    }
}

void PageTop::chooseSegment(Label& segment) {
    if (isChosen(segment)) return;
    for (Label* other : titleUI_->childrenOf<Label>()) setChosen(*other, other == &segment);
    executeEvent(titleClick_, segment.getText());
}

}  // namespace kelo
