/*
 * Creates the month band and the figure table, styles and refreshes them, and returns them by
 * reference. The table is already in the page by then, while the band is left for the caller to
 * add.
 */
#include "app/analysis/analysis_views.h"

#include "app/analysis/month_field.h"
#include "framework/component/form.h"

namespace yumo::analysis {
namespace {

constexpr double kHeadHeight = 90;
constexpr double kHeadLeft = 60;
constexpr double kHeadTop = 15;
constexpr Color kTableColor = 0xFCFCFC;

}  // namespace

UIComponent& addMonthHead(double width, const Args& look, Ref<MonthField>& field,
                          const std::function<void(const QString&)>& monthChosen) {
    auto& head = create<UIComponent>();
    head.setArgs({prop::width = width, prop::height = scaled(kHeadHeight)});
    // Applied after the defaults, so that `look` can override the width and height too.
    head.setArgs(look);
    head.refresh();
    // Fills the caller's reference, so the field can be used as soon as the function returns.
    field = create<MonthField>(monthChosen);
    field->moveTo(scaled(kHeadLeft), scaled(kHeadTop));
    head.attach(*field);
    return head;
}

Form& addFigureTable(UIComponent& page) {
    auto& table = create<Form>();
    // The page's width is read here once, so it must be set before the call.
    table.setArgs({prop::width = page.width(), prop::top = 0, prop::bottom = 0, prop::left = 0,
                   prop::right = 0, prop::backgroundColor = kTableColor, prop::backgroundAlpha = 1});
    table.refresh();
    page.addChild(table);
    return table;
}

}  // namespace yumo::analysis
