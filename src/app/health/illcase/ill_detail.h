#pragma once

#include <QString>

#include "app/app_types.h"
#include "app/health/illcase/record_list.h"
#include "framework/component/page.h"

namespace kelo {
class Form;
class FormItem;
}  // namespace kelo

namespace yumo::health {

/// One illness case, its `data`: the name and day, the cure date, and the follow-up visits. A changed cure
/// date is saved when the page is left by back.
class IllDetail : public Page {
    KELO_CLASS

public:
    IllDetail();
    explicit IllDetail(const Value& record);

    /// The details page made last, while it lives.
    static IllDetail* current();
    /// Puts a saved visit at the top of the live page's visits.
    static void addRecord(const Value& visit);

    /// The picture behind the page; set before it shows.
    const QString& backgroundImage() const { return backgroundImage_; }
    void setBackgroundImage(const QString& path) { backgroundImage_ = path; }
    RecordList* recordList() const { return recordList_.get(); }

    void refresh() override;
    /// Opens the wheels for the cure date, up to five years ahead.
    void selectDate(FormItem& row);
    /// A row with a caption and a light grey value, which a tap on it may handle.
    FormItem& createFormItem(const QString& label, const QString& value, const Handler& click = {});

private:
    void addRows();
    void saveCureDate();

    QString backgroundImage_;
    Ref<Form> form_;
    Ref<FormItem> cureRow_;
    Ref<RecordList> recordList_;
};

}  // namespace yumo::health
