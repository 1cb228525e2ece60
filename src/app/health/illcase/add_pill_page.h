#pragma once

#include "app/app_types.h"
#include "framework/component/page.h"

namespace kelo {
class Form;
class MediaTable;
}  // namespace kelo

namespace yumo::health {

/// "药品信息": adds a medicine, changes the one in `data`, or only shows it, for a case that is saved
/// already.
class AddPillPage : public Page {
public:
    AddPillPage();
    explicit AddPillPage(const Value& pill, bool viewOnly = false);

    void refresh() override;

private:
    bool isAdd() const { return data().isNull(); }
    void addRows();
    void addExpiryRow();
    void save();

    bool viewOnly_ = false;
    Ref<Form> form_;
    Ref<MediaTable> photos_;
};

}  // namespace yumo::health
