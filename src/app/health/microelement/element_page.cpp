/*
 * Puts the latest trace-element check on a page, with a button to the past checks and the
 * reference ranges below it. A refresh of the list starts a load, and showFirstPage builds the
 * whole content anew from the rows. The table is kept in elementVGroup_ so that the page for a new
 * check can hand it the saved rows without another load. That pointer is null until the first rows
 * are shown and after the items are cleared, so callers must test it.
 */
#include "app/health/microelement/element_page.h"

#include "app/health/microelement/add_element_page.h"
#include "app/health/microelement/element_label_v_group.h"
#include "app/health/microelement/element_service.h"
#include "app/health/microelement/element_v_group.h"
#include "app/health/microelement/info_page.h"
#include "app/palette.h"
#include "app/tool.h"
#include "framework/component/page_top.h"
#include "framework/reflect/describe.h"
#include "framework/system/alert.h"
#include "framework/system/application.h"

namespace yumo::health {
namespace {

constexpr double kInset = 20;
constexpr double kButtonWidth = 260;
constexpr double kButtonHeight = 80;
constexpr double kCaptionHeight = 80;

}  // namespace

ElementList::ElementList() {
    setArgs({prop::left = scaled(kInset), prop::right = scaled(kInset), prop::top = scaled(kInset),
             prop::bottom = scaled(kInset), prop::gap = scaled(kInset),
             prop::horizontalAlign = HAlign::Center, prop::backgroundColor = palette::white,
             prop::backgroundAlpha = 1});
}

void ElementList::refresh() {
    PagedList::refresh();
    load();
}

void ElementList::requestFirstPage(const ResultHandler& result, const Function& unreachable) {
    ElementService::getLastElement(result, unreachable);
}

/// Only the latest check shows here, so a pull up finds nothing more.
void ElementList::requestNextPage(const ResultHandler& result) {
    result(ArrayList());
    result.finish();
}

void ElementList::showFirstPage(const Value& rows) {
    clearItems();
    // Width and data are set before the table is attached, since it builds its rows from both.
    elementVGroup_ = create<ElementVGroup>();
    elementVGroup_->setWidth(displayAreaWidth());
    elementVGroup_->setData(Record{{"record", rows}});
    attach(*elementVGroup_);

    auto& history =
        Tool::createLabel("历史查看", scaled(kButtonWidth), scaled(kButtonHeight), 0, 0,
                          {prop::fontColor = palette::white, prop::horizontalAlign = HAlign::Center,
                           prop::background = true, prop::backgroundColor = palette::accent,
                           prop::backgroundAlpha = 1, prop::cornerRadius = Theme::cornerRadius},
                          this);
    history.setClick([this] { showHistory(); });
    Tool::createLabel("微量元素检测值说明", displayAreaWidth(), scaled(kCaptionHeight), 0, 0,
                      {prop::fontColor = palette::accent, prop::fontSize = Theme::fontSize_big}, this);
    // A new instance has not asked yet, so each rebuild requests the ranges again.
    build<ElementLabelVGroup>({prop::width = displayAreaWidth()});
}

// requestNextPage answers with an empty list, so there are no further rows to place.
void ElementList::showNextPage(const Value& /*rows*/) {}

void ElementList::clearItems() {
    // The pointer is dropped along with the table, or elementVGroup() would still answer one that
    // is no longer shown.
    elementVGroup_ = nullptr;
    PagedList::clearItems();
}

void ElementList::showHistory() {
    ElementService::getAllRecords(guard(this, [this](const Value& checks) {
        // With no checks the history page is not opened, and the alert tells why.
        if (checks.size() == 0) return Alert::show("无历史数据！");
        application()->addPage(create<InfoPage>(checks));
    }));
}

const ClassInfo& ElementPage::staticClass() {
    // Built on the first call and shared after that. The text is the path by which the page is
    // opened, so a change here must be made wherever that path is used.
    static const ClassInfo info = Describe<ElementPage, Page>("kelo.yumo.health.microelement.ElementPage");
    return info;
}

ElementPage::ElementPage() : list_(create<ElementList>()) {
    setTitle("微量元素");
    auto& bar = create<PageTop>();
    bar.setRightText("新增");
    bar.setClickRight([this] { application()->addPage(create<AddElementPage>()); });
    setPageTop(bar);
    setPageMiddle(*list_);
}

}  // namespace yumo::health
