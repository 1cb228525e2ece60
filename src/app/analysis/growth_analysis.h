#pragma once

#include "app/app_types.h"
#include "framework/component/page.h"

namespace kelo {
class Group;
}

namespace yumo::analysis {

/// The baby's growth in two tabs: the overview "成长曲线" and the levels "等级特权". Each switch builds the
/// tab afresh.
class GrowthAnalysis : public Page {
    KELO_CLASS

public:
    GrowthAnalysis();

    void refresh() override;
    void changePage(UIComponent& bar, const QString& label);

    /// The view of the selected tab.
    UIComponent* view() const;

private:
    void showView(UIComponent& view);

    Ref<Group> group_;
};

}  // namespace yumo::analysis
