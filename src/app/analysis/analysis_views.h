#pragma once

#include <functional>

#include "app/app_types.h"
#include "framework/component/ui_component.h"

namespace kelo {
class Form;
}

// Pieces that the analysis pages draw alike.
namespace yumo::analysis {

class MonthField;

/// The band at the top of an analysis page, as wide as the page and styled by `look`, with a month field at
/// its left that `field` then holds; `monthChosen` as for the field. The page adds the band.
UIComponent& addMonthHead(double width, const Args& look, Ref<MonthField>& field,
                          const std::function<void(const QString&)>& monthChosen);

/// The table of a page's figures, filling its width, added at the end of `page`; the page adds the rows.
Form& addFigureTable(UIComponent& page);

}  // namespace yumo::analysis
