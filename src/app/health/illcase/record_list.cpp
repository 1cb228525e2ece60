/*
 * Lists the visits of a case as link rows that open a detail page, with the case itself as the
 * last row and a link for a new visit below. The rows are built once, on the first refresh, from
 * the list given to setValue and the case in data, so both must be set before. A saved visit comes
 * in later through createFormItem.
 */
#include "app/health/illcase/record_list.h"

#include "app/health/illcase/add_ill_case.h"
#include "app/health/illcase/ill_case_rows.h"
#include "app/health/illcase/record_list_page.h"
#include "app/palette.h"
#include "app/tool.h"
#include "framework/component/link_button.h"
#include "framework/system/application.h"
#include "framework/tools/sort.h"

namespace yumo::health {
namespace {

constexpr double kLinkHeight = 90;

/// A `dateline` may come as a date or as a text; both are compared as instants.
int byInstant(const Value& first, const Value& second) {
    return Tool::compareDate(Tool::dateOf(first["dateline"]), Tool::dateOf(second["dateline"]));
}

}  // namespace

RecordList::RecordList() {
    setBackground(false);
}

void RecordList::setValue(const Value& records) {
    records_ = records.isList() ? ArrayList(records) : ArrayList();
}

void RecordList::refresh() {
    VGroup::refresh();
    if (std::exchange(built_, true)) return;
    // Sorting a copy leaves the order of the case's own records as it was.
    ArrayList visits = records_.copy();
    visits.sort(true, byInstant);
    for (const Value& visit : visits) addChild(createRow(visit));
    addChild(createRow(data()));
    auto& link = create<LinkButton>();
    link.setArgs({prop::width = displayAreaWidth(), prop::height = scaled(kLinkHeight),
                  prop::fontColor = palette::accent, prop::backgroundAlpha = 0,
                  prop::click = [this] { addRecord(); }});
    link.refresh();
    link.setValue("点击添加一条记录");
    addChild(link);
    toRealHealHeight();
}

void RecordList::createFormItem(const Value& record, bool needRefreshHeight) {
    // Without the flag the row goes below the present children and records_ stays as it is.
    if (!needRefreshHeight) {
        addChild(createRow(record));
        return;
    }
    addChildAt(createRow(record), 0);
    // The record is appended although its row is on top; the sort puts it in place when a list is
    // next built.
    records_.addItem(record);
    growInHolder();
}

void RecordList::addRecord() {
    auto& page = create<AddIllCase>();
    page.setTitle("添加复诊");
    page.setId(data()["id"].toInt());
    application()->addPage(page);
}

FormItem& RecordList::createRow(const Value& record) {
    // This writes the case's title into the record itself, so the detail page opened with it has
    // the title too.
    record.set("title", data()["title"]);
    FormItem& row = illcase::createLinkRow(illcase::illDay(record, "yyyy-MM-dd"), {}, [this, record] {
        application()->addPage(create<RecordListPage>(record));
    });
    row.setWidth(displayAreaWidth());
    row.setLabelWidth(0);
    row.refresh();
    return row;
}

}  // namespace yumo::health
