#pragma once

#include "app/app_types.h"
#include "app/user/menu_rows.h"

namespace yumo::baby {

/// "我的宝贝": every baby of the account. A tap makes a baby the default one and asks for a fresh login; the
/// ">" opens it for editing; the last row adds one.
class MyBaby : public user::rows::RowsPage {
public:
    static constexpr const char* kTitle = "我的宝贝";

    explicit MyBaby(const QString& title = kTitle);

    /// The list page, while it lives.
    static MyBaby* current();
    /// After a baby was added (with its record) or saved (with null): shows the list again, if it is open.
    static void updateBabyInfo(const Value& added);

    void destory() override;
    /// Appends a given record to the babies, then rebuilds the rows.
    void refreshBabyInfo(const Value& added);
    void editBabyInfo(UIComponent& control, PointerEvent& event);
    void setDefaultBaby(UIComponent& row);

protected:
    void addRows() override;

private:
    bool managesBabies() const { return title() == kTitle; }
    void addAddRow();
    FormItem& createBabyRow(const Value& baby);

    ArrayList babys_;
};

/// The two lines of a baby's row: its name, its sex sign and perhaps "当前宝贝"; then its age today.
QString babyLines(const Value& baby, const Value& defaultBabyId);

}  // namespace yumo::baby
