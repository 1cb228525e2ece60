#pragma once

#include "app/app_types.h"
#include "app/user/menu_rows.h"

namespace yumo::user {

/// The settings: the password reset and the logout, beside four rows that do nothing yet.
class Setting : public rows::RowsPage {
public:
    Setting();

    void updateversion() {}
    void suggestion() {}
    void clearCache() {}
    void aboutus() {}
    void updatePassword();
    /// Logs out at once.
    void exit();

protected:
    void addRows() override;
};

}  // namespace yumo::user
