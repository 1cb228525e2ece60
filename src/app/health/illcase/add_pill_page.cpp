/*
 * Shows one medicine in a form that adds, changes or merely displays it, depending on whether the
 * page has data and on the view-only flag. The first refresh builds the form and then its rows,
 * filled from the data if there is any. Saving sends nothing to the server: it writes the rows
 * into a record and hands that to the list of the live add page, which sends the medicines along
 * with the case.
 */
#include "app/health/illcase/add_pill_page.h"

#include "app/form_rows.h"
#include "app/health/illcase/add_ill_case.h"
#include "app/palette.h"
#include "app/tool.h"
#include "framework/component/form.h"
#include "framework/component/media_table.h"
#include "framework/component/text_area.h"
#include "framework/component/text_input.h"
#include "framework/system/application.h"
#include "framework/system/kelo_system.h"
#include "framework/tools/date_util.h"
#include "platform/device/host.h"

namespace yumo::health {
namespace {

constexpr int kExpiryYearsAhead = 10;
constexpr double kNotesHeight = 220;
constexpr double kLabelWidth = 160;

/// Captions stand right-aligned before their values, without a colon.
Args rowArgs(const QString& label, const QString& field, std::initializer_list<Record::Member> more = {}) {
    Args args{prop::label = label, prop::valueField = field, prop::needColon = false,
              prop::labelWidth = scaled(kLabelWidth)};
    for (const Record::Member& member : more) args.set(member.first, member.second);
    return args;
}

}  // namespace

AddPillPage::AddPillPage() {
    setTitle("药品信息");
}

// Data and flag have to be set before the first refresh, which picks the button, the arrow and the
// editable fields by them.
AddPillPage::AddPillPage(const Value& pill, bool viewOnly) : AddPillPage() {
    setData(pill);
    viewOnly_ = viewOnly;
}

void AddPillPage::refresh() {
    if (!form_) {
        form_ = create<Form>();
        form_->setVerticalScrollEnabled(true);
        form_->setBackgroundColor(palette::white);
        form_->setBackgroundAlpha(1);
        setPageMiddle(*form_);
        if (!viewOnly_) {
            // The caption is chosen once, together with the form. A view-only page gets no button
            // and so has no way into save().
            setPageBottom(Tool::createPageButtom_Button(isAdd() ? "添加" : "修改", [this] { save(); }));
        }
    }
    // addRows() creates photos_, so a null here marks the first refresh.
    const bool isFirst = !photos_;
    Page::refresh();
    if (isFirst) addRows();
}

void AddPillPage::addRows() {
    forms::addRow(*form_,
                  forms::createInput({}, {prop::required = true, prop::editable = !viewOnly_,
                                          prop::fontColor = palette::secondaryText}),
                  rowArgs("药名", "name"));
    addExpiryRow();
    auto& notes = create<TextArea>();
    notes.setArgs({prop::border = false, prop::required = true, prop::editable = !viewOnly_,
                   prop::fontSize = Theme::fontSize_big, prop::fontColor = palette::secondaryText});
    forms::addRow(
        *form_, notes,
        rowArgs("备注", "notes", {prop::height = scaled(kNotesHeight), prop::verticalAlign = VAlign::Top}));

    photos_ = create<MediaTable>();
    photos_->setWidth(form_->displayAreaWidth());
    photos_->setNeedAddButton(!viewOnly_);
    form_->attach(*photos_);
    photos_->setValue(data()["files"]);
    // The form can fill only rows that are already attached, so this comes last. The photos are
    // given no value field here, which is why they are set by hand above and read by hand in
    // save().
    if (!isAdd()) form_->setValue(data(), true);
    for (FormItem* each : form_->childrenOf<FormItem>()) each->layout();
}

void AddPillPage::addExpiryRow() {
    // The server's day is the starting value; for an existing medicine the stored date replaces it
    // at the end of addRows().
    Label& expiry = Tool::createLabel(KeloSystem::getServerDateTime(forms::kPickerDate), 0, 0, 0, 0,
                                      {prop::fontSize = Theme::fontSize_big,
                                       prop::fontColor = palette::secondaryText, prop::required = true},
                                      nullptr);
    // When only viewing, the row has neither an arrow nor a tap handler, so the date cannot
    // change.
    if (viewOnly_) {
        forms::addRow(*form_, expiry, rowArgs("保质期", "qualityTime"));
        return;
    }
    forms::addRow(*form_, expiry,
                  rowArgs("保质期", "qualityTime", {prop::rightComponent = forms::createArrow()}))
        .setClick([](FormItem& tapped) {
            // The wheels reach ten years past the server's day: in 2030 the limit lies in 2040.
            forms::pickDate(tapped, KeloSystem::serverDate().addYears(kExpiryYearsAhead));
        });
}

/// A changed medicine takes the values itself, so that the item that shows it changes too.
void AddPillPage::save() {
    if (!form_->validate()) return;
    const Value pill = isAdd() ? Value(Record()) : data();
    form_->getValue(pill);
    pill.set("files", photos_->files());
    // The moment of adding on the phone names the medicine within its list.
    if (isAdd()) pill.set("dateline", DateUtil::formatDate(platform::now()));
    // A new record is never stored in data(), so isAdd() still answers as it did at the start of
    // this method.
    AddIllCase::refreshPillList(pill, isAdd());
    application()->back();
}

}  // namespace yumo::health
