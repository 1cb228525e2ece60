/*
 * Puts the latest measurement and the history below each other in one scrolling page. The first
 * refresh derives a type and a unit from the title and hands both to the two parts, which then
 * load their own data from the server. A pull refreshes both parts, whereas a saved entry is added
 * to the history without a new load.
 */
#include "app/health/heightweight/height_weight.h"

#include "app/health/heightweight/height_content.h"
#include "app/health/heightweight/height_weight_chart.h"
#include "app/health/heightweight/height_weight_history.h"
#include "app/health/heightweight/height_weight_rules.h"
#include "framework/component/v_group.h"
#include "framework/reflect/describe.h"

namespace yumo::health {
namespace {

constexpr double kGap = 30;

}  // namespace

const ClassInfo& HeightWeight::staticClass() {
    static const ClassInfo info = Describe<HeightWeight, Page>("kelo.yumo.health.heightweight.HeightWeight");
    return info;
}

HeightWeight::HeightWeight() {
    setTitle("身高");
}

void HeightWeight::refresh() {
    if (!middle_) {
        middle_ = create<VGroup>();
        middle_->setVerticalScrollEnabled(true);
        middle_->setGap(scaled(kGap));
        middle_->setBottom(scaled(kGap));
        middle_->setBackgroundColor(Theme::systemBackgroundColor);
        middle_->setBackgroundAlpha(1);
        // Either pull, down or up, loads it all again.
        middle_->setScrollRefresh([this] { reload(); });
        setPageMiddle(*middle_);
    }
    Page::refresh();
    // The parts are built once. A title set after this point no longer changes their type or unit.
    if (content_) return;

    // The title "体重" gives type 1 and "公斤"; the constructor's "身高" gives type 0 and "厘米".
    const Quantity quantity = quantityOf(title());
    content_ = create<HeightContent>();
    content_->setType(quantity.type);
    content_->setUnit(quantity.unit);
    content_->setPageTitle(title());
    content_->setWidth(middle_->displayAreaWidth());
    middle_->attach(*content_);

    history_ = create<HeightWeightHistory>();
    history_->setType(quantity.type);
    history_->setUnit(quantity.unit);
    history_->setWidth(middle_->displayAreaWidth());
    middle_->attach(*history_);
}

void HeightWeight::refreshHistory(const Value& entry) {
    // Before the first refresh there is no history, and the entry is dropped here.
    if (history_) history_->addHistory(entry);
}

void HeightWeight::reload() {
    content_->refresh();
    history_->refresh();
}

}  // namespace yumo::health
