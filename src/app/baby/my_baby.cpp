/*
 * Lists the account's babies as form rows and keeps that list in step with additions and edits.
 * The title decides the mode: under `kTitle` rows can be edited and an extra last row adds a baby,
 * under another title they only select. Each row carries its record as data, which the tap
 * handlers read back. The static `updateBabyInfo` reaches the open page through `latest`, then
 * `refreshBabyInfo` replaces the baby rows in place.
 */
#include "app/baby/my_baby.h"

#include "app/baby/baby_info.h"
#include "app/form_rows.h"
#include "app/markup.h"
#include "app/palette.h"
#include "app/tool.h"
#include "app/user/login.h"
#include "app/user/menu_rows.h"
#include "app/user/user_service.h"
#include "framework/component/icon.h"
#include "framework/system/alert.h"
#include "framework/system/application.h"
#include "framework/tools/object_util.h"

namespace yumo::baby {
namespace {

using user::UserService;

constexpr double kRowHeight = 140;
constexpr double kPortraitPadding = 20;
constexpr double kEditWidth = 100;
constexpr double kSelectedWidth = 65;
constexpr double kSignScale = 1.2;
constexpr Color kGirlSign = 0xFC6BDF;
constexpr Color kBoySign = 0x2B8DFB;
constexpr Color kEditPressed = 0xDDDDDD;

// The page constructed last. Being weak, it does not keep the page alive, so it is read through
// `current`, which tests that first.
Weak<MyBaby> latest;

QString nonBreakingSpaces(int count) {
    return QString(count, QChar(0x00A0));
}

}  // namespace

// The result is markup, so the component that shows it needs `isHtmlText`. A sex of 1 gives the
// girl's sign, any other value the boy's.
QString babyLines(const Value& baby, const Value& defaultBabyId) {
    const bool isGirl = baby["sex"].toInt() == 1;
    QString first =
        markup::plain(baby["bname"].toString() + nonBreakingSpaces(1)) +
        markup::styled(isGirl ? "♀" : "♂", {.color = isGirl ? kGirlSign : kBoySign,
                                            .size = static_cast<int>(kSignScale * Theme::fontSize_big),
                                            .bold = true});
    if (baby["id"].looselyEquals(defaultBabyId)) {
        // No-break spaces, since markup would collapse a run of ordinary ones into a single space.
        first += nonBreakingSpaces(4) + markup::styled("当前宝贝", {.color = palette::accent});
    }
    const QString age = UserService::getCurrentAgeText(Tool::dateOf(baby["birthday"]));
    return first + markup::lineBreak +
           markup::styled(age, {.color = palette::secondaryText, .size = Theme::fontSize_small});
}

MyBaby::MyBaby(const QString& title) : RowsPage(title), babys_(UserService::babys()) {
    latest = this;
}

MyBaby* MyBaby::current() {
    return latest.isAlive() ? latest.get() : nullptr;
}

void MyBaby::updateBabyInfo(const Value& added) {
    // With no list page alive nothing happens, and a given record is not appended here either.
    if (MyBaby* page = current()) page->refreshBabyInfo(added);
}

void MyBaby::destory() {
    Page::destory();
    // A newer page may already have taken over `latest`; clearing it unconditionally would cut
    // that page off from updates.
    if (latest.get() == this) latest = nullptr;
    // Puts a new list in the member instead of emptying the one obtained from `UserService`.
    babys_ = ArrayList();
}

void MyBaby::addRows() {
    for (const Value& baby : babys_) rows().attach(createBabyRow(baby));
    if (managesBabies()) addAddRow();
}

void MyBaby::addAddRow() {
    // Captures nothing and finds the application through the tapped row, so it does not depend on
    // this page.
    const auto open = [](UIComponent& row) {
        row.application()->addPage(create<BabyInfo>("添加宝贝", BabyInfo::kAdd));
    };
    Icon& entry = Tool::createIcon(
        {prop::direction = IconDirection::Right, prop::iconFillMode = FillMode::Adapt,
         prop::icon = "images/usercenter/addbaby.png", prop::iconPadding = scaled(kPortraitPadding),
         prop::leftMargin = scaled(kPortraitPadding), prop::horizontalAlign = HAlign::Left,
         prop::fontSize = Theme::fontSize_big},
        "添加宝贝", 0, 0, false);
    forms::addRow(rows(), entry, user::rows::rowLook(kRowHeight, false, open));
}

FormItem& MyBaby::createBabyRow(const Value& baby) {
    const Value portrait = UserService::portraitOf(baby["portrait"]);
    Icon& lines =
        Tool::createIcon({prop::direction = IconDirection::Right, prop::iconFillMode = FillMode::Adapt,
                          prop::icon = portrait, prop::isHtmlText = true, prop::multiline = true,
                          prop::wordWrap = true, prop::iconPadding = scaled(kPortraitPadding),
                          prop::leftMargin = scaled(kPortraitPadding), prop::circularCuttingRadius = 0,
                          prop::horizontalAlign = HAlign::Left, prop::fontSize = Theme::fontSize_big},
                         babyLines(baby, UserService::currentUser()["defaultbaby"]), 0, 0, false);

    UIComponent* end = nullptr;
    if (managesBabies()) {
        end = &Tool::createLabel(
            ">", scaled(kEditWidth), scaled(kRowHeight), 0, 0,
            {prop::horizontalAlign = HAlign::Center, prop::fontSize = Theme::fontSize_big,
             prop::fontColor = palette::secondaryText, prop::background = true, prop::backgroundAlpha = 0,
             prop::mouseOverrideEffect = true, prop::mouseOverColor = kEditPressed, prop::mouseOverAlpha = 1,
             prop::click = [this](UIComponent& control,
                                  PointerEvent& event) { editBabyInfo(control, event); }},
            nullptr);
    } else {
        end = &Tool::createImage2("images/selected.png", scaled(kSelectedWidth), scaled(kRowHeight), 0, 0, {},
                                  nullptr);
    }
    Args look = user::rows::rowLook(kRowHeight, true, [this](UIComponent& row) { setDefaultBaby(row); });
    // `editBabyInfo` and `setDefaultBaby` take the baby from this data, so a row without it could
    // serve neither.
    ObjectUtil::putAll(look, Args{prop::data = baby, prop::rightComponent = *end});
    auto& row = create<FormItem>();
    row.setWidth(rows().displayAreaWidth());
    row.setBorderColor(palette::outline);
    row.setComponent(lines);
    row.setArgs(look);
    return row;
}

void MyBaby::refreshBabyInfo(const Value& added) {
    if (!added.isNull()) {
        // When the service has no list yet, this page's list is handed over first, so the record
        // appended next goes into the list the service was given.
        if (UserService::babys().isNull()) UserService::setBabys(babys_);
        babys_.addItem(added);
    }
    // The record is kept even when there is nothing to rebuild: a page whose rows do not exist yet
    // creates them from `babys_` in `addRows`.
    if (isDestroyed() || rows().numChildren() == 0) return;
    Form& column = rows();
    const int rows = column.numChildren();
    // The upper bound is exclusive. With two babies and the adding row there are three children,
    // so 0 and 1 go and the adding row stays.
    column.clearChildrenFromTo(0, managesBabies() ? rows - 1 : rows);
    int index = 0;
    for (const Value& baby : babys_) {
        FormItem& row = createBabyRow(baby);
        row.refresh();
        // Inserting at rising indexes from 0 keeps the order of `babys_` and pushes the adding row
        // back to the end.
        column.addChildAt(row, index++);
    }
    // `this->` is needed because the local `column` hides the method of that name.
    this->column().fit();
}

void MyBaby::editBabyInfo(UIComponent& control, PointerEvent& event) {
    // The ">" lies inside a row whose own tap sets the default baby; without this, opening the
    // editor could also trigger that.
    event.stopPropagation();
    auto* row = UIComponent::enclosing<FormItem>(control);
    if (!row) return;
    // The default arguments give the button text "修改", which puts the form in editing mode; the
    // row's record then tells it which baby to change.
    auto& editor = create<BabyInfo>();
    editor.setData(row->data());
    application()->addPage(editor);
}

void MyBaby::setDefaultBaby(UIComponent& row) {
    const Value baby = row.data();
    // Choosing the current baby again ends here, without a request or a new login.
    if (baby["id"].looselyEquals(UserService::currentBaby()["id"])) return Alert::show("已经是当前宝贝！");
    UserService::setUserDefaultBaby(baby["id"].toInt(), guard(this, [](const Value& saved) {
                                        if (!saved.toBool()) return Alert::show("设置失败！");
                                        // The default baby is changed by signing in again: the
                                        // login page receives the cached data and is opened in
                                        // place of a rebuild of this list.
                                        auto& login = create<user::Login>();
                                        login.setData(UserService::getCache());
                                        Application::open(login);
                                        Alert::show("设置成功！");
                                    }));
}

}  // namespace yumo::baby
