#pragma once

#include "app/app_types.h"
#include "framework/component/ui_component.h"

namespace yumo::home {

/// The card that a parenting entry opens in the pop-up layer: what the entry offers, a remark for the parent
/// and a button that closes the card and leads on. `data` holds {content, analysis, buttonLabel}.
class MenuDetail : public UIComponent {
public:
    MenuDetail();

    bool needCloseButton() const { return needCloseButton_; }
    void setNeedCloseButton(bool on) { needCloseButton_ = on; }
    /// Run after the button has closed the card.
    const Function& buttonClick() const { return buttonClick_; }
    void setButtonClick(const Function& action) { buttonClick_ = action; }
    double left() const { return left_; }
    void setLeft(double margin) { left_ = margin; }
    double right() const { return right_; }
    void setRight(double margin) { right_ = margin; }

    bool background() const override { return background_.value_or(false); }
    void refresh() override;

private:
    void build();
    void pressButton();

    bool needCloseButton_ = true;
    Function buttonClick_;
    double left_, right_;
    bool built_ = false;
};

}  // namespace yumo::home
