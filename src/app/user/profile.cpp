#include "app/user/profile.h"

#include "app/palette.h"
#include "app/tool.h"
#include "app/user/menu_rows.h"
#include "app/user/user_center.h"
#include "app/user/user_service.h"
#include "framework/component/address_choser.h"
#include "framework/component/list.h"
#include "framework/component/media_table.h"
#include "framework/component/page_top.h"
#include "framework/component/text_input.h"
#include "framework/component/v_group.h"
#include "framework/system/alert.h"
#include "framework/system/application.h"

namespace yumo::user {
namespace {

constexpr const char* kSaveFailed = "保存失败!";
constexpr const char* kSexes = "性别";
constexpr const char* kRelations = "关系";
constexpr int kLongestName = 15;
constexpr double kPortraitSide = 80;

QString sexLabel(const Value& sex) {
    return sex.toInt() == 1 ? "女" : "男";
}

QString regionText(const Value& region) {
    return AddressChoser::castForDisplay(region.toString());
}

void reportFailure(bool saved) {
    if (!saved) Alert::show(kSaveFailed);
}

}  // namespace

Profile::Profile() : RowsPage("基本信息") {}

void Profile::addRows() {
    Form& column = rows();
    const Value user = UserService::currentUser();
    auto& portrait = create<rows::RightPicture>(UserService::currentUserPortrait(), scaled(kPortraitSide));
    FormItem& portraitRow = rows::addValueRow(column, "头像", portrait, {}, false, false);
    portraitRow.setClick([this](FormItem& row, PointerEvent& event) { setProtrait(row, event); });

    rows::addTextRow(
        column, "名字", UserService::currentUserName(), [this](FormItem& row) { saveName(row); }, true);
    rows::addTextRow(
        column, "我的地址", regionText(user["address"]), [this](FormItem& row) { saveAddress(row); }, false);
    rows::addGap(column);
    rows::addTextRow(
        column, kSexes, sexLabel(user["sex"]), [this](FormItem& row) { saveSex(row); }, true);
    rows::addTextRow(
        column, "地区", regionText(user["area"]), [this](FormItem& row) { saveArea(row); }, true);
    rows::addGap(column);
    rows::addTextRow(
        column, "与宝贝关系", UserService::getDicValue(kRelations, user["defaultrelation_id"]),
        [this](FormItem& row) { saveRelation(row); }, false);
}

void Profile::setProtrait(FormItem& row, PointerEvent& event) {
    const bool besideThePicture = &event.target() == &row || dynamic_cast<TextField*>(&event.target());
    if (!besideThePicture) {
        return Tool::displayImages(
            row, ArrayList(Array{UserService::originalPortraitOf(UserService::currentUser()["portrait"])}));
    }
    MediaTable::uploadImage(guard(&row,
                                  [&row](const QString& key, const QByteArray& bytes) {
                                      UserService::saveUserInfoProperty(
                                          "portrait", key, guard(&row, [&row, bytes](const Value& saved) {
                                              if (!saved.toBool()) return reportFailure(false);
                                              row.setValue(bytes);
                                              UserCenter::refreshUserInfo();
                                          }));
                                  }),
                            true);
}

void Profile::saveName(FormItem& row) {
    // One row at the top, as on the profile, not an input stretched over the page.
    auto& column = create<VGroup>();
    column.setArgs({prop::backgroundColor = Theme::systemBackgroundColor, prop::backgroundAlpha = 1});
    auto& input = column.build<TextInput>({prop::width = width(), prop::height = scaled(rows::kRowHeight),
                                           prop::border = false, prop::fontSize = Theme::fontSize_big,
                                           prop::leftMargin = scaled(30)});
    input.setValue(row.getValue());

    auto& bar = create<PageTop>();
    bar.setRightText("保存");
    auto& page = create<Page>();
    page.setTitle("名字");
    page.setPageTop(bar);
    page.setPageMiddle(column);
    bar.setClickRight([&input, &row] {
        const QString name = input.enteredText();
        if (name.isEmpty()) return Alert::show("请填写名字！");
        if (name.size() > kLongestName) return Alert::show("名字字数不能超过15！");
        UserService::saveUserInfoProperty("name", name,
                                          guard(&input, [&input, &row, name](const Value& saved) {
                                              if (!saved.toBool()) return reportFailure(false);
                                              row.setValue(name);
                                              input.application()->back();
                                          }));
    });
    application()->addPage(page);
}

void Profile::saveAddress(FormItem& row) {
    pickRegion(row, "address", 3);
}

void Profile::saveArea(FormItem& row) {
    pickRegion(row, "area", 2);
}

void Profile::pickRegion(FormItem& row, const QString& property, int level) {
    auto& wheels = create<AddressChoser>();
    wheels.setLevel(level);
    wheels.setDefaultAddress(UserService::currentUser()[property].toString());
    wheels.setChange(
        guard(&row, [&row](AddressChoser& changed) { row.setValue(changed.selectedAddress2()); }));
    wheels.setDisappear(guard(&row, [&wheels, property] {
        // The wheels go once this has run.
        const QString chosen = wheels.selectedAddress();
        if (chosen == UserService::currentUser()[property].toString()) return;
        UserService::saveUserInfoProperty(property, chosen,
                                          [](const Value& saved) { reportFailure(saved.toBool()); });
    }));
    wheels.showAtBottom();
}

void Profile::saveSex(FormItem& row) {
    pickLabel(row, kSexes, [](const QString& label, const std::function<void(bool)>& done) {
        UserService::saveUserInfoProperty("sex", label == "女" ? 1 : 0,
                                          [done](const Value& saved) { done(saved.toBool()); });
    });
}

void Profile::saveRelation(FormItem& row) {
    pickLabel(row, kRelations, [](const QString& label, const std::function<void(bool)>& done) {
        UserService::saveBabyRelation(UserService::getDicId(kRelations, label),
                                      [done](const Value& saved) { done(saved.toBool()); });
    });
}

void Profile::pickLabel(FormItem& row, const QString& dicName,
                        const std::function<void(const QString&, const std::function<void(bool)>&)>& save) {
    auto& list = create<List>();
    list.setDataProvider(UserService::getDicLabelList(dicName));
    list.setValue(row.getValue());
    list.setClickComplete([&list, save](const QString& label) {
        save(label, guard(&list, [&list](bool saved) {
                 if (!saved) return reportFailure(false);
                 list.application()->back();
             }));
    });

    auto& page = create<Page>();
    page.setTitle(dicName);
    page.setPageMiddle(list);
    page.setBeforeBack(guard(&row, [&row, &list] { row.setValue(list.getValue()); }));
    application()->addPage(page);
}

}  // namespace yumo::user
