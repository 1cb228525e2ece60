#pragma once

#include "app/app_types.h"
#include "app/user/menu_rows.h"

namespace yumo::user {

/// "基本信息": the parent's own picture, name, address, sex, region and relation to the baby. Each row is
/// saved on its own as soon as its new value is chosen.
class Profile : public rows::RowsPage {
public:
    Profile();

    /// A tap on the picture shows it; a tap beside it replaces it by a new photo.
    void setProtrait(FormItem& row, PointerEvent& event);
    void saveName(FormItem& row);
    void saveAddress(FormItem& row);
    void saveSex(FormItem& row);
    void saveArea(FormItem& row);
    void saveRelation(FormItem& row);

protected:
    void addRows() override;

private:
    /// Opens the region wheels; on closing, a region unlike the stored one is saved under `property`.
    void pickRegion(FormItem& row, const QString& property, int level);
    /// Pushes a list of a dictionary's labels; a tap saves through `save`, which answers through its
    /// callback.
    void pickLabel(FormItem& row, const QString& dicName,
                   const std::function<void(const QString&, const std::function<void(bool)>&)>& save);
};

}  // namespace yumo::user
