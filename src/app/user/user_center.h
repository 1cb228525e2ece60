#pragma once

#include "app/app_types.h"
#include "app/user/menu_rows.h"

namespace yumo::user {

/// The "我的" tab: the parent's picture and name, the babies, the growth trend, the health tools and the
/// settings. Everything it opens goes onto its own stack.
class UserCenter : public rows::RowsPage {
public:
    UserCenter();

    /// Shows the user's picture and name again in the centre built last, if it lives.
    static void refreshUserInfo();

    void destory() override;

    void profile();
    void mybaby();
    void myline();
    void setting();
    void mycourse();
    void myIllCase();
    void myfamily() {}
    void shoppingmall() {}
    void invitingfriends() {}

protected:
    void addRows() override;

private:
    void addUserRow();
    void showUser();

    Ref<FormItem> userRow_;
};

}  // namespace yumo::user
