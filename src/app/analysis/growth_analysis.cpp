/*
 * Holds two tabs in one group that serves as the middle of a page. The first refresh installs the
 * group, refreshes the page and then shows a GrowthLine; a title click empties the group and
 * builds the view for the clicked label.
 */
#include "app/analysis/growth_analysis.h"

#include "app/analysis/growth_line.h"
#include "app/analysis/level_privilege.h"
#include "app/palette.h"
#include "framework/component/group.h"
#include "framework/reflect/describe.h"

namespace yumo::analysis {

const ClassInfo& GrowthAnalysis::staticClass() {
    static const ClassInfo info = Describe<GrowthAnalysis, Page>("kelo.yumo.analysis.GrowthAnalysis");
    return info;
}

GrowthAnalysis::GrowthAnalysis() : group_(create<Group>()) {
    setTitle("成长曲线,等级特权");
    setTitleClick([this](UIComponent& bar, const QString& label) { changePage(bar, label); });
    setBackgroundColor(palette::white);
}

UIComponent* GrowthAnalysis::view() const {
    const std::vector<UIComponent*> views = group_->childrenOf<UIComponent>();
    return views.empty() ? nullptr : views.front();
}

void GrowthAnalysis::refresh() {
    const bool isFirst = !pageMiddleUI();
    if (isFirst) setPageMiddle(*group_);
    Page::refresh();
    // showView reads the group's size once, so the first view comes after Page::refresh().
    if (isFirst) showView(create<GrowthLine>());
}

void GrowthAnalysis::changePage(UIComponent& /*bar*/, const QString& label) {
    group_->clearChildren();
    // Any label other than this one leads to the growth line.
    if (label == "等级特权") {
        showView(create<LevelPrivilege>());
    } else {
        showView(create<GrowthLine>());
    }
    group_->refresh();
}

void GrowthAnalysis::showView(UIComponent& view) {
    view.setSize(group_->width(), group_->height());
    group_->attach(view);
}

}  // namespace yumo::analysis
