/*
 * Shows medicines as tappable rows under a caption, built once and then changed row by row. The
 * first refresh sorts a copy of the list given to setValue and turns each medicine into a
 * PillItem; later edits reach the rows through refreshPill. From then on the rows hold the current
 * state, and getValue reads them back rather than the stored list.
 */
#include "app/health/illcase/pill_list.h"

#include "app/health/illcase/add_pill_page.h"
#include "app/health/illcase/pill_item.h"
#include "app/palette.h"
#include "app/tool.h"
#include "framework/component/link_button.h"
#include "framework/system/application.h"

namespace yumo::health {
namespace {

constexpr double kCaptionHeight = 70;
constexpr double kLinkHeight = 90;

}  // namespace

PillList::PillList() {
    setBackgroundColor(palette::white);
    setBackgroundAlpha(1);
}

void PillList::setValue(const Value& pills) {
    // Another type leaves the earlier list in place instead of emptying it.
    if (pills.isList() || pills.isArray()) pills_ = ArrayList(pills);
}

void PillList::refresh() {
    VGroup::refresh();
    // The rows are built on the first refresh alone, so setValue has to come before it to be seen.
    if (std::exchange(built_, true)) return;
    Tool::createLabel("要吃的药", displayAreaWidth(), scaled(kCaptionHeight), 0, 0, {}, this);
    addChild(Tool::createGapUI(palette::outline, displayAreaWidth(), 1));
    // By the moment each was added; equal moments keep their order.
    ArrayList sorted = pills_.copy();
    sorted.sortOn({"dateline"});
    for (const Value& pill : sorted) addChild(createPillItem(pill));
    if (needAddPill_) {
        auto& link = create<LinkButton>();
        link.setArgs({prop::width = displayAreaWidth(), prop::height = scaled(kLinkHeight),
                      prop::fontColor = palette::accent, prop::backgroundAlpha = 0,
                      prop::click = [this] { addPill(); }});
        link.refresh();
        link.setValue("添加药品");
        addChild(link);
    }
    toRealHealHeight();
}

Value PillList::getValue() const {
    ArrayList shown;
    for (const PillItem* item : childrenOf<PillItem>()) shown.addItem(item->data());
    return shown;
}

/// A changed medicine is the very record of its item, which tells it apart from one of the same moment.
void PillList::refreshPill(const Value& pill, bool isAdd) {
    if (isAdd) {
        // With the link shown, its index is numChildren() - 1: caption, line, two medicines and
        // link make 5 children, so the new item takes index 4 and the link moves to 5.
        addChildAt(createPillItem(pill), needAddPill_ ? numChildren() - 1 : numChildren());
        return growInHolder();
    }
    for (PillItem* item : childrenOf<PillItem>()) {
        if (item->data() == pill) item->refresh();
    }
    growInHolder();
}

void PillList::addPill() {
    application()->addPage(create<AddPillPage>());
}

void PillList::viewPillDetail(const UIComponent& item) {
    // The second argument is true for a list without the link, false for an editable one.
    auto& page = create<AddPillPage>(item.data(), !needAddPill_);
    application()->addPage(page);
}

PillItem& PillList::createPillItem(const Value& pill) {
    auto& item = create<PillItem>();
    item.setArgs({prop::width = displayAreaWidth(), prop::data = pill,
                  prop::click = [this](const UIComponent& tapped) { viewPillDetail(tapped); }});
    item.refresh();
    return item;
}

}  // namespace yumo::health
