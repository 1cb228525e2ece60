/*
 * Builds the parent's own tab and opens the pages behind its rows. The user row takes its picture
 * and name from UserService, once when it is built and again when refreshUserInfo is called after
 * a change. That static call finds the page through a weak reference to the centre built last, so
 * callers need not hold the page.
 */
#include "app/user/user_center.h"

#include "app/baby/my_baby.h"
#include "app/form_rows.h"
#include "app/open_page.h"
#include "app/tool.h"
#include "app/user/health_tools.h"
#include "app/user/menu_rows.h"
#include "app/user/profile.h"
#include "app/user/right_arrow.h"
#include "app/user/setting.h"
#include "app/user/user_service.h"
#include "framework/component/icon.h"
#include "framework/component/page_top.h"
#include "framework/system/application.h"
#include "framework/tools/object_util.h"

namespace yumo::user {
namespace {

constexpr double kUserRowHeight = 180;
constexpr double kPortraitPaddingOfUser = 30;
constexpr double kRightArrowWidth = 115;
constexpr double kHealthToolsHeight = 200;

/// The column of the centre built last.
Weak<UserCenter> latest;

}  // namespace

UserCenter::UserCenter() : RowsPage("我的") {
    // A newer centre takes the place of an older one here, and from then on is the one refreshed.
    latest = this;
    auto& bar = create<PageTop>();
    bar.setBackImage({});
    setPageTop(bar);
}

void UserCenter::refreshUserInfo() {
    // A centre whose rows are not built yet is passed over; it reads the current values when
    // addUserRow runs.
    if (UserCenter* centre = latest.get(); centre && centre->userRow_) centre->showUser();
}

void UserCenter::destory() {
    Page::destory();
    // Cleared only if it still points here: when a newer centre was built before this one went,
    // that one must stay reachable.
    if (latest.get() == this) latest = nullptr;
}

void UserCenter::addRows() {
    Form& column = rows();
    addUserRow();
    rows::addGap(column);
    rows::addMenuRow(
        column, "images/usercenter/baby.png", "我的宝贝", [this] { mybaby(); }, true);
    rows::addMenuRow(column, "images/usercenter/line.png", "成长趋势", [this] { myline(); });
    rows::addGap(column);
    auto& tools = create<HealthTools>();
    tools.setArgs({prop::width = column.width(), prop::height = scaled(kHealthToolsHeight),
                   prop::backgroundColor = 0xFFFFFF});
    column.attach(tools);
    rows::addGap(column);
    rows::addMenuRow(column, "images/usercenter/setting.png", "设置", [this] { setting(); });
}

void UserCenter::addUserRow() {
    Icon& user = Tool::createIcon(
        {prop::direction = IconDirection::Right, prop::iconPadding = scaled(kPortraitPaddingOfUser),
         prop::leftMargin = scaled(kPortraitPaddingOfUser), prop::horizontalAlign = HAlign::Left,
         prop::fontSize = Theme::fontSize_big, prop::circularCuttingRadius = 0},
        "", 0, 0, false);
    auto& end = create<RightArrow>();
    // Made without a parent or a size, as RightArrow attaches it and sizes it in its layout. Of
    // the width of 115 it gets 81, and the arrow 34.
    end.component = Tool::createImage2("images/usercenter/er.png", 0, 0, 0, 0, {}, nullptr);
    end.setSize(scaled(kRightArrowWidth), scaled(kUserRowHeight));
    Args look = rows::rowLook(kUserRowHeight, false, [this] { profile(); });
    // Adds to the common look of a row what only this one has: the field and the component at its
    // end.
    ObjectUtil::putAll(look, Args{prop::valueField = "portrait", prop::rightComponent = end});
    userRow_ = forms::addRow(rows(), user, look);
    // Must follow the assignment above, since showUser reaches the icon through userRow_.
    showUser();
}

void UserCenter::showUser() {
    // The row hands its component back as a general one; if it is not an icon, nothing is shown.
    auto* user = dynamic_cast<Icon*>(userRow_->componentUI());
    if (!user) return;
    user->setIcon(UserService::currentUserPortrait());
    user->setValue(UserService::currentUserName());
    user->refresh();
}

void UserCenter::profile() {
    application()->addPage(create<Profile>());
}

void UserCenter::mybaby() {
    application()->addPage(create<baby::MyBaby>());
}

void UserCenter::myline() {
    pages::push(*this, pages::growthAnalysis);
}

void UserCenter::setting() {
    application()->addPage(create<Setting>());
}

void UserCenter::mycourse() {
    pages::push(*this, pages::courseTablePage);
}

void UserCenter::myIllCase() {
    pages::push(*this, pages::healths);
}

}  // namespace yumo::user
