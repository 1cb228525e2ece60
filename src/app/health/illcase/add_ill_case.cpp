/*
 * Builds the form for a new illness case or a follow-up visit and sends what was entered to the
 * server. The rows are made on the first refresh, because the title the page has by then decides
 * which of them appear. Saving validates the form, reads the rows and passes the reply on; a good
 * reply updates the page underneath and then closes this one. A weak pointer to the page made last
 * lets the medicine page hand its result to this form.
 */
#include "app/health/illcase/add_ill_case.h"

#include "app/form_rows.h"
#include "app/health/illcase/ill_case_rows.h"
#include "app/health/illcase/ill_case_service.h"
#include "app/health/illcase/ill_cases.h"
#include "app/health/illcase/ill_detail.h"
#include "app/health/illcase/pill_list.h"
#include "app/memory/memory.h"
#include "app/palette.h"
#include "framework/component/form.h"
#include "framework/component/media_table.h"
#include "framework/component/page_top.h"
#include "framework/component/text_input.h"
#include "framework/system/alert.h"
#include "framework/system/application.h"
#include "framework/system/kelo_system.h"

namespace yumo::health {
namespace {

constexpr const char* kTitleHint = "生了什么病？";
constexpr double kGap = 20;

// Each new page overwrites this, so with two alive only the later one is reached.
Weak<AddIllCase> latest;

}  // namespace

AddIllCase::AddIllCase() {
    latest = this;
    setTitle("添加病历");
    auto& bar = create<PageTop>();
    bar.setRightText("确定");
    bar.setClickRight([this] { save(); });
    setPageTop(bar);
}

AddIllCase* AddIllCase::current() {
    return latest.isAlive() ? latest.get() : nullptr;
}

void AddIllCase::refreshPillList(const Value& pill, bool isAdd) {
    if (AddIllCase* page = current(); page && page->pills_) page->pills_->refreshPill(pill, isAdd);
}

void AddIllCase::refresh() {
    if (!form_) {
        form_ = create<Form>();
        form_->setVerticalScrollEnabled(true);
        form_->setGap(scaled(kGap));
        form_->setBackgroundColor(Theme::systemBackgroundColor);
        form_->setBackgroundAlpha(1);
        setPageMiddle(*form_);
    }
    Page::refresh();
    // The rows take their width from the form, so they follow only after the form is placed and
    // the page refreshed. Once dateRow_ is set, later refreshes leave the rows and their input
    // alone.
    if (!dateRow_) addRows();
}

void AddIllCase::addRows() {
    // A visit has no name of its own: titleInput_ then stays null, and save() allows for that.
    if (isNewCase()) addTitleRow();
    addDateRow();

    photos_ = create<MediaTable>();
    photos_->setWidth(form_->displayAreaWidth());
    form_->attach(*photos_);

    pills_ = create<PillList>();
    pills_->setWidth(form_->displayAreaWidth());
    pills_->setNeedAddPill(true);
    pills_->setValueField("pills");
    form_->attach(*pills_);
}

/// Without a caption, so that an emptied field is reported as "不允许为空！".
void AddIllCase::addTitleRow() {
    titleInput_ = forms::createInput({}, {prop::required = true});
    titleInput_->setPlaceholder(kTitleHint, palette::secondaryText);
    forms::addRow(
        *form_, *titleInput_,
        {prop::valueField = "title", prop::backgroundColor = palette::white, prop::backgroundAlpha = 1});
}

void AddIllCase::addDateRow() {
    // The row starts with the server's day, so it holds a date even when nobody taps it.
    FormItem& row =
        illcase::createLinkRow(isNewCase() ? "生病时间" : "复诊时间",
                               KeloSystem::getServerDateTime(forms::kPickerDate), &forms::pickPastDate);
    row.setWidth(form_->displayAreaWidth());
    row.setValueField("illTime");
    dateRow_ = form_->attach(row);
}

void AddIllCase::save() {
    if (!form_->validate()) return;
    const QString title = titleInput_ ? titleInput_->enteredText() : QString();
    if (isNewCase() && (title.isEmpty() || title == kTitleHint)) return Alert::show(kTitleHint);
    // A new case sends parent 0 and its name; a visit of case 12 sends parent 12 and an empty
    // name. The cure date is empty for both.
    IllCaseService::addIllCases(isNewCase() ? 0 : id_, isNewCase() ? title : QString(),
                                dateRow_->getValue().toString(), photos_->files(), "",
                                ArrayList(pills_->getValue()),
                                guard(this, [this](const Value& record) { saved(record); }));
}

/// A visit goes to the live details page; a new case to the list below, at its end, and to the timeline.
void AddIllCase::saved(const Value& record) {
    // After a failed save the page stays open with its input, so the user can try again.
    if (record.isNull()) return Alert::show("添加失败！");
    const Ref<Application> stack = application();
    if (isNewCase()) {
        // This page is still on top here, so index 1 is the page beneath it; back() must come
        // after this lookup.
        if (auto* list = stack ? stack->pageFromTop<IllCases>(1) : nullptr) list->createIllCaseItem(record);
        // The server has named the entry's table already.
        memory::Memory::addDiary(record);
    } else {
        IllDetail::addRecord(record);
    }
    Alert::show("添加成功！");
    if (stack) stack->back();
}

}  // namespace yumo::health
