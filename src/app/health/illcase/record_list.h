#pragma once

#include "app/app_types.h"
#include "framework/component/v_group.h"

namespace kelo {
class FormItem;
}

namespace yumo::health {

/// The visits of a case, its `data`: the newest on top, then the case's own first visit, then the link that
/// adds one. Its value is the case's `records` list itself.
class RecordList : public VGroup {
public:
    RecordList();

    void refresh() override;
    bool complex() const override { return false; }

    using VGroup::getValue;
    using VGroup::setValue;
    /// Takes the list itself; without one, a new empty list.
    void setValue(const Value& records) override;
    Value getValue() const override { return records_; }

    /// A row for the record. A saved visit (`needRefreshHeight`) goes on top, joins the list, and the list
    /// and its form grow.
    void createFormItem(const Value& record, bool needRefreshHeight = false);
    /// Opens the page for a new visit.
    void addRecord();

private:
    FormItem& createRow(const Value& record);

    ArrayList records_;
    bool built_ = false;
};

}  // namespace yumo::health
