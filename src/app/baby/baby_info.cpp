/*
 * Builds the baby form from the page's data and sends the entries either as a new baby or as a set
 * of changes. `addRows` fills the rows with display text: picker dates and the labels for sex and
 * relation. `complete` reads them back into one record and branches to `add` or `save`, which turn
 * labels and dates into ids and server dates. The field names given to `rowArgs` must therefore
 * match the keys those two methods read. A failed request leaves the form open with its entries.
 */
#include "app/baby/baby_info.h"

#include "app/form_rows.h"
#include "app/palette.h"
#include "app/tool.h"
#include "app/user/menu_rows.h"
#include "app/user/user_service.h"
#include "framework/component/form.h"
#include "framework/component/text_input.h"
#include "framework/system/alert.h"
#include "framework/system/application.h"
#include "framework/system/kelo_system.h"
#include "framework/tools/date_util.h"
#include "framework/tools/object_util.h"

namespace yumo::baby {
namespace {

using user::UserService;

// Serves as the row's caption and as the name of the dictionary its picker opens, so changing the
// text changes the lookup too.
constexpr const char* kSexes = "性别";
constexpr const char* kRelations = "关系";
constexpr double kRowHeight = 100;
constexpr double kPortraitSide = 80;
constexpr int kLongestName = 10;
constexpr double kInset = 30;
/// From the row's start, with the inset: a name too long for its room keeps this clear of its caption.
constexpr double kCaptionWidth = 160;

// Holds the look shared by the rows; `more` brings what a single row needs, such as its click or
// right-hand component.
Args rowArgs(const QString& caption, const QString& field, const Args& more = {}) {
    Args args{prop::label = caption,
              prop::valueField = field,
              prop::needColon = false,
              prop::labelWidth = scaled(kCaptionWidth),
              prop::horizontalAlign = HAlign::Left,
              prop::height = scaled(kRowHeight),
              prop::left = scaled(kInset),
              prop::right = scaled(kInset),
              prop::leftMargin = scaled(kInset)};
    ObjectUtil::putAll(args, more);
    return args;
}

Label& createValue(const QString& tip, bool required) {
    return Tool::createLabel(
        {}, 0, 0, 0, 0,
        {prop::fontSize = Theme::fontSize_big, prop::horizontalAlign = HAlign::Right,
         prop::fontColor = palette::bodyText, prop::required = required, prop::validateTip = tip},
        nullptr);
}

// Inverse of the label chosen in `addRows`: "女" gives 1, and whatever else the row holds, blank
// included, gives 0.
int sexOf(const Value& label) {
    return label == "女" ? 1 : 0;
}

}  // namespace

BabyInfo::BabyInfo(const QString& title, const QString& btName) : FormPage(title, btName), btName(btName) {}

void BabyInfo::addRows() {
    if (!editable) setPageBottom(nullptr);
    const Value baby = data();
    const bool adding = isAdding();

    auto& portrait = Tool::createImage2(
        adding ? Value(UserService::defaultBabyImage) : Value(UserService::portraitOf(baby["portrait"])),
        scaled(kPortraitSide), scaled(kPortraitSide), 0, 0,
        {prop::fillMode = FillMode::AdaptNoZoom, prop::horizontalAlign = HAlign::Right}, nullptr);
    forms::addRow(form(), portrait,
                  rowArgs("头像", "portrait", {prop::click = &Tool::uploadImageForFormItemTransparent}));

    TextInput& name =
        forms::createInput("请填写小名", {prop::editable = editable, prop::horizontalAlign = HAlign::Right});
    FormItem& nameRow = forms::addRow(
        form(), name, rowArgs("小名", "bname", {prop::rightComponent = forms::createArrowSpace()}));
    nameRow.setValue(adding ? "" : baby["bname"].toString());

    // Wraps a picker so that `editable` is tested at each tap. The flag is public and can change
    // after the rows are built, which a test made here would miss.
    const auto whileEditable = [this](const std::function<void(FormItem&)>& pick) {
        return [this, pick](FormItem& row) {
            if (editable) pick(row);
        };
    };
    FormItem& birthday =
        forms::addRow(form(), createValue("请填写生日", adding),
                      rowArgs("生日", "birthday", {prop::rightComponent = forms::createArrow()}));
    // The birthday of an existing baby gets no picker; its row shows the stored date.
    if (adding) birthday.setClick(whileEditable(&forms::pickPastDate));
    // Both branches produce the picker's format, because `fromPickerDate` is what later reads this
    // row.
    birthday.setValue(adding ? KeloSystem::getServerDateTime(forms::kPickerDate)
                             : DateUtil::formatDate(Tool::dateOf(baby["birthday"]), forms::kPickerDate));

    const auto addChoice = [&](const char* dicName, const char* field, const char* tip,
                               const QString& shown) {
        FormItem& row = forms::addRow(form(), createValue(tip, true),
                                      rowArgs(dicName, field, {prop::rightComponent = forms::createArrow()}));
        // `dicName` is captured by value as a pointer to a constant string, so the handler can use
        // it long after `addRows` has returned.
        row.setClick(
            whileEditable([dicName](FormItem& tapped) { forms::pickFromDictionary(tapped, dicName); }));
        row.setValue(shown);
    };
    // `||` binds tighter than `?:`, so a new baby starts as "男", a stored sex of 0 also gives "男",
    // and a stored 1 gives "女".
    addChoice(kSexes, "sex", "请选择性别", adding || baby["sex"].toInt() != 1 ? "男" : "女");
    addChoice(kRelations, "relation_id", "请选择关系",
              adding ? QString() : UserService::getDicValue(kRelations, baby["relation_id"]));
}

void BabyInfo::complete() {
    const Value entered = form().getValue(Record{});
    isAdding() ? add(entered) : save(entered);
}

void BabyInfo::add(const Value& entered) {
    // The relation row holds a label, while the service takes an id, so the label is looked up
    // again in the same dictionary.
    const UserService::NewBaby baby{.name = entered["bname"].toString(),
                                    .birthday = forms::fromPickerDate(entered["birthday"]),
                                    .sex = sexOf(entered["sex"]),
                                    .relationId = UserService::getDicId(kRelations, entered["relation_id"]),
                                    .portrait = forms::portraitKey(entered["portrait"])};
    UserService::addBaby(baby, guard(this, [this](const Value& message) {
                             const QString text = message.toString();
                             Alert::show(text);
                             // The reply is a text, and success is read out of its wording. The
                             // search starts at index 1: "添加成功" matches at 2 and leaves the page,
                             // while a text without the word gives -1 and the form stays.
                             if (text.indexOf("成功", 1) > 0) application()->back();
                         }));
}

void BabyInfo::save(const Value& entered) {
    const Value baby = data();
    // The id and the portrait go along with every save; the fields below join only when they
    // differ from the stored record.
    const Record changes{{"id", baby["id"]}, {"portrait", forms::portraitKey(entered["portrait"])}};
    const QString name = entered["bname"].toString();
    if (name != baby["bname"].toString()) {
        // Checked only for a changed name, so an older long name does not block other edits. Ten
        // characters pass and eleven are refused, before anything is sent.
        if (name.size() > kLongestName) return Alert::show("宝贝小名字数不能超过10！");
        changes.set("bname", name);
    }
    // Both sides are brought to the server's date format, so comparing the strings compares the
    // days.
    const QString birthday = forms::fromPickerDate(entered["birthday"]);
    if (birthday != DateUtil::formatDate(Tool::dateOf(baby["birthday"]), forms::kServerDate)) {
        changes.set("birthday", birthday);
    }
    const int sex = sexOf(entered["sex"]);
    if (!baby["sex"].looselyEquals(sex)) changes.set("sex", sex);
    const int relation = UserService::getDicId(kRelations, entered["relation_id"]);
    if (!baby["relation_id"].looselyEquals(relation)) changes.set("relation_id", relation);

    UserService::saveBabyInfo(changes, baby, guard(this, [this](const Value& saved) {
                                  if (!saved.toBool()) return Alert::show("修改失败！");
                                  Alert::show("修改成功！");
                                  application()->back();
                              }));
}

}  // namespace yumo::baby
