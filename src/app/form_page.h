#pragma once

#include "app/app_types.h"
#include "framework/component/page.h"

namespace kelo {
class Form;
class Label;
}  // namespace kelo

namespace yumo {

/// A page that is one scrolling form above a full-width button. A subclass adds the rows and saves them.
class FormPage : public Page {
public:
    void refresh() override;

protected:
    FormPage(const QString& title, const QString& buttonCaption);

    Form& form() const;
    Label& completeButton() const;

    /// Runs once, when the form has its size.
    virtual void addRows() = 0;
    /// Runs on a tap of the button, unless a row has failed and shown its tip.
    virtual void complete() = 0;

private:
    Ref<Form> form_;
    Ref<Label> completeButton_;
};

}  // namespace yumo
