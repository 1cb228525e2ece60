#pragma once

#include "app/app_types.h"
#include "framework/component/page.h"

namespace kelo {
class Form;
class FormItem;
class MediaTable;
class TextInput;
}  // namespace kelo

namespace yumo::health {

class PillList;

/// Adds an illness case ("添加病历"), or with the title "添加复诊" a follow-up visit of the case `id`: the
/// name, the day, photos and medicines.
class AddIllCase : public Page {
public:
    AddIllCase();

    /// The add page made last, while it lives.
    static AddIllCase* current();
    /// Hands a medicine from the medicine page to the live add page's list.
    static void refreshPillList(const Value& pill, bool isAdd = true);

    int id() const { return id_; }
    void setId(int id) { id_ = id; }

    void refresh() override;

private:
    bool isNewCase() const { return title() == "添加病历"; }
    void addRows();
    void addTitleRow();
    void addDateRow();
    void save();
    void saved(const Value& record);

    int id_ = 0;
    Ref<Form> form_;
    Ref<TextInput> titleInput_;
    Ref<FormItem> dateRow_;
    Ref<MediaTable> photos_;
    Ref<PillList> pills_;
};

}  // namespace yumo::health
