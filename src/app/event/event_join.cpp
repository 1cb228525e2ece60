#include "app/event/event_join.h"

#include "app/event/event.h"
#include "app/event/event_detail.h"
#include "app/event/event_join_item.h"
#include "app/event/event_service.h"
#include "app/event/event_texts.h"
#include "framework/component/form.h"
#include "framework/component/text_area.h"
#include "framework/component/text_input.h"
#include "framework/system/alert.h"
#include "framework/system/application.h"
#include "framework/tools/reg_exps.h"

namespace yumo::event {
namespace {

constexpr double kRowHeight = 100;
constexpr double kNotesHeight = 220;

bool isPhoneNumber(const QString& text) {
    return RegExps::validateByName("phone", text);
}

/// At least one, and small enough for the 32 bits that it travels in.
bool isHeadCount(const QString& text) {
    bool fits = false;
    const int count = text.toInt(&fits);
    return fits && count >= 1;
}

struct Row {
    const char* valueField;
    const char* caption;
    const char* icon;
    bool required;
    /// The characters that typing may enter; none: any.
    const char* restrict;
    /// What a filled-in value must pass when the form is sent; none: anything.
    EventJoinItem::Check check;
    const char* tip;
};

// The numbers are checked only when the form is sent: a pattern checked at every keystroke would drop what
// is typed on the way to a valid number, such as the digits after an area code's leading 0.
const Row kRows[] = {
    {"contacter", "联系人", "images/head/contacter.png", true, nullptr, nullptr, "请填写联系人"},
    {"telephone", "电 话", "images/head/telephone.png", true, "0-9\\-", isPhoneNumber, "请填写电话"},
    {"peoplenum", "人 数", "images/head/peoplenum.png", true, "0-9", isHeadCount, "请填写人数"},
    {"notes", "备 注", "images/head/notes.png", false, nullptr, nullptr, "请填写备注"}};

UIComponent& createInput(const Row& row) {
    const Args args{prop::border = false, prop::editable = true, prop::required = row.required,
                    prop::validateTip = row.tip, prop::fontSize = Theme::fontSize_big};
    if (QString(row.valueField) == "notes") {
        auto& notes = create<TextArea>();
        notes.setArgs(args);
        return notes;
    }
    auto& line = create<TextInput>();
    line.setArgs(args);
    if (row.restrict) line.setRestrict(QString(row.restrict));
    return line;
}

}  // namespace

EventJoin::EventJoin(const Value& event) : FormPage("我要参加", "参加") {
    setData(event);
}

void EventJoin::addRows() {
    for (const Row& row : kRows) {
        auto& item = create<EventJoinItem>();
        item.setArgs({prop::width = form().displayAreaWidth(), prop::valueField = row.valueField,
                      prop::height = scaled(QString(row.valueField) == "notes" ? kNotesHeight : kRowHeight)});
        item.setLabel(row.caption);
        item.setIcon(row.icon);
        item.setComponent(createInput(row));
        item.setCheck(row.check);
        form().attach(item);
    }
}

void EventJoin::join() {
    if (form().validate()) complete();
}

void EventJoin::complete() {
    const Record value;
    form().getValue(value);
    const EventService::SignUp signUp{value["contacter"].toString(), value["telephone"].toString(),
                                      value["peoplenum"].toString().toInt(), value["notes"].toString()};
    EventService::join(data()["event_id"].toInt(), signUp, guard(this, [this](const Value& baby) {
                           if (baby.isNull()) return Alert::show("参加失败！");
                           joined(baby);
                       }));
}

void EventJoin::joined(const Value& baby) {
    Alert::show("参加成功！");
    const Value event = data();
    event.set("joinNum", event["joinNum"].toInt() + 1);
    event.set("buttonLab", joinLabel::joined);
    event.set("isJoin", true);
    if (!event["joinBabys"].isList()) event.set("joinBabys", ArrayList());
    ArrayList(event["joinBabys"]).addItem(baby);
    EventDetail::updateJoinNum(event);
    Event::updateJoinNum(event);
    if (const Ref<Application> stack = application()) stack->back();
}

}  // namespace yumo::event
