/*
 * Joins a form and a button into a page: a tap validates the form and only then reaches
 * `complete`, while the first refresh calls `addRows`.
 */
#include "app/form_page.h"

#include "app/tool.h"
#include "framework/component/form.h"

namespace yumo {

FormPage::FormPage(const QString& title, const QString& buttonCaption)
    : form_(create<Form>()), completeButton_(Tool::createPageButtom_Button(buttonCaption, [this] {
          if (form().validate()) complete();
      })) {
    form_->setVerticalScrollEnabled(true);
    setTitle(title);
    setPageMiddle(*form_);
    setPageBottom(*completeButton_);
}

void FormPage::refresh() {
    // Asked before `Page::refresh`, so a later refresh does not add the rows again.
    const bool isFirst = !pageMiddleUI();
    Page::refresh();
    if (isFirst) addRows();
}

Form& FormPage::form() const {
    return *form_;
}

Label& FormPage::completeButton() const {
    return *completeButton_;
}

}  // namespace yumo
