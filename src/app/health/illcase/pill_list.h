#pragma once

#include "app/app_types.h"
#include "framework/component/v_group.h"

namespace yumo::health {

class PillItem;

/// The medicines to take ("要吃的药") of a case or a visit, the earliest added first. Editable, it ends in
/// the link "添加药品"; read-only, a tap on a medicine only shows it.
class PillList : public VGroup {
public:
    PillList();

    bool needAddPill() const { return needAddPill_; }
    void setNeedAddPill(bool on) { needAddPill_ = on; }
    const ArrayList& pills() const { return pills_; }

    void refresh() override;
    bool complex() const override { return false; }

    using VGroup::getValue;
    using VGroup::setValue;
    /// Takes the list of medicines; anything else is ignored.
    void setValue(const Value& pills) override;
    /// The medicines shown, in their order, each once.
    Value getValue() const override;

    /// A new medicine goes above the link; a changed one redraws its item.
    void refreshPill(const Value& pill, bool isAdd = true);
    void addPill();
    void viewPillDetail(const UIComponent& item);
    PillItem& createPillItem(const Value& pill);

private:
    bool needAddPill_ = false;
    ArrayList pills_;
    bool built_ = false;
};

}  // namespace yumo::health
