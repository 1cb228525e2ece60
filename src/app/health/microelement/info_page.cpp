/*
 * Shows past check records as a scrolling column of tables. The constructor prepares the empty
 * form, and the first refresh fills it with a table for each record.
 */
#include "app/health/microelement/info_page.h"

#include "app/health/microelement/element_v_group.h"
#include "app/palette.h"
#include "framework/component/form.h"

namespace yumo::health {
namespace {

constexpr double kInset = 20;

}  // namespace

InfoPage::InfoPage(const Value& checks) : dataProvider_(checks) {
    setTitle("记录");
    auto& form = create<Form>();
    form.setArgs({prop::left = scaled(kInset), prop::right = scaled(kInset), prop::top = scaled(kInset),
                  prop::bottom = scaled(kInset), prop::gap = scaled(kInset),
                  prop::backgroundColor = palette::white, prop::backgroundAlpha = 1});
    form.setVerticalScrollEnabled(true);
    setPageMiddle(form);
}

void InfoPage::refresh() {
    Page::refresh();
    // The exchange returns the old flag, so the tables are added once; a later refresh stops here
    // instead of attaching a second set.
    if (std::exchange(built_, true)) return;
    auto& form = *getPageMiddleUI<Form>();
    for (const Value& check : dataProvider_) {
        auto& table = create<ElementVGroup>();
        // The width is set before the data.
        table.setWidth(form.displayAreaWidth());
        table.setNeedDateline(true);
        table.setData(check);
        form.attach(table);
    }
}

}  // namespace yumo::health
