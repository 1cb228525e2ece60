/*
 * Shows one case with its dates and follow-up visits, and saves a changed cure date as the page is
 * left. The page writes visits and the cure date back into the record it was given, which the card
 * in the list shares when the page was opened from there. Rows are built on the first refresh, so
 * the record must be set by then. On the way back the cure row is compared with the record, and
 * the server is called only if they differ.
 */
#include "app/health/illcase/ill_detail.h"

#include "app/form_rows.h"
#include "app/health/illcase/ill_case_rows.h"
#include "app/health/illcase/ill_case_service.h"
#include "app/health/illcase/ill_cases.h"
#include "app/health/illcase/record_list.h"
#include "framework/component/form.h"
#include "framework/component/page_top.h"
#include "framework/reflect/describe.h"
#include "framework/system/kelo_system.h"

namespace yumo::health {
namespace {

constexpr int kCureYearsAhead = 5;

Weak<IllDetail> latest;

}  // namespace

const ClassInfo& IllDetail::staticClass() {
    using C = IllDetail;
    static const ClassInfo info =
        Describe<C, Page>("kelo.yumo.health.illcase.IllDetail")
            .property(prop::backgroundImage, &C::backgroundImage, &C::setBackgroundImage);
    return info;
}

IllDetail::IllDetail() {
    latest = this;
    setTitle("病历详情");
    auto& bar = create<PageTop>();
    // The reminder has nothing behind it.
    bar.setRightText("提醒");
    setPageTop(bar);
    // Runs before the page is left, while the cure row can still be read.
    setBeforeBack([this] { saveCureDate(); });
}

IllDetail::IllDetail(const Value& record) : IllDetail() {
    setData(record);
}

IllDetail* IllDetail::current() {
    return latest.isAlive() ? latest.get() : nullptr;
}

void IllDetail::addRecord(const Value& visit) {
    IllDetail* page = current();
    // Until the first refresh has built the visit list there is nowhere to put a visit, and the
    // call does nothing.
    if (!page || !page->recordList_) return;
    page->recordList_->createFormItem(visit, true);
    // Keeps the record current, since a details page opened later builds its visits from it.
    page->data().set("records", page->recordList_->getValue());
}

void IllDetail::refresh() {
    if (!form_) {
        form_ = create<Form>();
        form_->setVerticalScrollEnabled(true);
        form_->setBackgroundImage(backgroundImage_);
        form_->setBackgroundColor(Theme::systemBackgroundColor);
        form_->setBackgroundAlpha(1);
        setPageMiddle(*form_);
    }
    Page::refresh();
    // The rows need the form's width and are added once; cureRow_ marks that this is done.
    if (!cureRow_) addRows();
}

void IllDetail::addRows() {
    illcase::addHeader(*form_, data());
    form_->attach(createFormItem("生病时间", illcase::illDay(data())));
    // While the case is not cured, the row's value is the placeholder text itself, which
    // saveCureDate() has to recognise.
    cureRow_ =
        createFormItem("治愈时间", illcase::cureText(data()), [this](FormItem& row) { selectDate(row); });
    cureRow_->setBottomLine(false);
    form_->attach(*cureRow_);
    illcase::addCaption(*form_, "跟踪记录");

    recordList_ = create<RecordList>();
    recordList_->setWidth(form_->displayAreaWidth());
    recordList_->setData(data());
    recordList_->setValue(data()["records"]);
    form_->attach(*recordList_);
    // A case that came without visits now holds the list that new ones join.
    data().set("records", recordList_->getValue());
}

void IllDetail::selectDate(FormItem& row) {
    forms::pickDate(row, KeloSystem::serverDate().addYears(kCureYearsAhead));
}

FormItem& IllDetail::createFormItem(const QString& label, const QString& value, const Handler& click) {
    FormItem& row = illcase::createLinkRow(label, value, click);
    row.setWidth(form_->displayAreaWidth());
    return row;
}

/// The page is gone when the reply comes, so the reply holds on to the record and the date alone.
void IllDetail::saveCureDate() {
    // Without a first refresh there was no row to change, so there is nothing to save.
    if (!cureRow_) return;
    QString cure = cureRow_->getValue().toString();
    // The placeholder stands for no date. Left as it is, it would differ from the record's empty
    // cure date, and an untouched page would send it to the server. Cleared, both sides are empty
    // and the method returns below.
    if (cure == IllCaseService::nullCure) cure.clear();
    const Value record = data();
    const QString former = record["endTime"].toString();
    if (cure == former) return;
    // The record changes only when the reply arrives, so until then the card keeps the former
    // date. The redraw finds its card by id and needs no live details page.
    IllCaseService::updateCureTime(cure, record["id"], [record, cure](const Value&) {
        record.set("endTime", cure);
        IllCases::updateIllCase(record);
    });
}

}  // namespace yumo::health
