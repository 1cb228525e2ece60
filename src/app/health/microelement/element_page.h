#pragma once

#include "app/app_types.h"
#include "app/health/microelement/element_v_group.h"
#include "app/paged_list.h"
#include "framework/component/page.h"

namespace yumo::health {

/// The latest check, the way to the earlier ones, and the reference ranges. Only a pull down loads again.
class ElementList : public PagedList {
public:
    ElementList();

    void refresh() override;
    /// The table of the latest check; null while the list shows its failure view.
    ElementVGroup* elementVGroup() const { return elementVGroup_.get(); }

protected:
    void requestFirstPage(const ResultHandler& result, const Function& unreachable) override;
    void requestNextPage(const ResultHandler& result) override;
    void showFirstPage(const Value& rows) override;
    void showNextPage(const Value& rows) override;
    void clearItems() override;

private:
    void showHistory();

    Ref<ElementVGroup> elementVGroup_;
};

/// "微量元素": the baby's trace-element checks. Opened by its class path.
class ElementPage : public Page {
    KELO_CLASS

public:
    ElementPage();

    ElementVGroup* elementVGroup() const { return list_->elementVGroup(); }

private:
    Ref<ElementList> list_;
};

}  // namespace yumo::health
