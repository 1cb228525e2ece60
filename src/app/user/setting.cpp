/*
 * Fills the settings page with text rows in groups parted by gaps, each tied to a method of the
 * page. The password row opens a further page, while the exit row leaves the whole logout to the
 * current entry.
 */
#include "app/user/setting.h"

#include "app/user/pass_word_set.h"
#include "framework/component/form.h"
#include "framework/system/application.h"
#include "framework/system/entry.h"

namespace yumo::user {

Setting::Setting() : RowsPage("设置") {}

void Setting::addRows() {
    // In the calls below the first flag is true just for a row that another follows before the
    // next gap; a row added to a group has to keep to that.
    Form& column = rows();
    rows::addTextRow(
        column, "版本更新", {}, [this] { updateversion(); }, true, false);
    rows::addTextRow(
        column, "您的建议", {}, [this] { suggestion(); }, false, false);
    rows::addGap(column);
    rows::addTextRow(
        column, "清除缓存", {}, [this] { clearCache(); }, false, false);
    rows::addGap(column);
    rows::addTextRow(
        column, "关于我们", {}, [this] { aboutus(); }, true, false);
    rows::addTextRow(
        column, "重置密码", {}, [this] { updatePassword(); }, false, false);
    rows::addGap(column);
    rows::addTextRow(
        column, "退出", {}, [this] { exit(); }, false, false);
}

void Setting::updatePassword() {
    application()->addPage(create<PassWordSet>());
}

void Setting::exit() {
    Entry::current().logout();
}

}  // namespace yumo::user
