/*
 * Fetches the elements and lists each one as a numbered heading with a line per grade, the grade's
 * name on the left and its range on the right. The request goes out once, on the first refresh,
 * but its handler may run twice: with the kept list, then with the server's. Each run rebuilds the
 * whole list.
 */
#include "app/health/microelement/element_label_v_group.h"

#include "app/health/microelement/element_rules.h"
#include "app/health/microelement/element_service.h"
#include "app/palette.h"
#include "app/tool.h"

namespace yumo::health {
namespace {

constexpr double kHeadingHeight = 70;
constexpr double kRangeHeight = 50;
constexpr double kGradeWidth = 200;
constexpr double kIndent = 40;

}  // namespace

ElementLabelVGroup::ElementLabelVGroup() {
    setBackground(false);
}

void ElementLabelVGroup::refresh() {
    VGroup::refresh();
    // The flag is set before the request because a kept answer arrives inside the call.
    if (std::exchange(asked_, true)) return;
    ElementService::getElementInfo(guard(this, [this](const Value& elements) { showElements(elements); }));
}

void ElementLabelVGroup::showElements(const Value& elements) {
    clearChildren();
    const double width = displayAreaWidth();
    int number = 0;
    for (const Value& element : elements.items()) {
        Tool::createLabel(QString::number(++number) + "." + element["elementName"].toString(), width,
                          scaled(kHeadingHeight), 0, 0, {prop::fontSize = Theme::fontSize_big}, this);
        for (const Value& range : element["standard"].items()) {
            auto& line = build<UIComponent>(
                {prop::width = width, prop::height = scaled(kRangeHeight), prop::background = false});
            const Args text{prop::fontColor = palette::bodyText, prop::leftMargin = 0};
            Tool::createLabel(range["result"], scaled(kGradeWidth), line.height(), scaled(kIndent), 0, text,
                              &line);
            // Values 0.5 and 1.2 read "0.5~1.2". The text starts after the indent and the grade
            // column, 240 units before scaling, and takes the remaining width.
            Tool::createLabel(range["startValue"].toString() + "~" + range["endValue"].toString(),
                              width - scaled(kIndent + kGradeWidth), line.height(),
                              scaled(kIndent + kGradeWidth), 0, text, &line);
        }
    }
    growInHolder();
}

}  // namespace yumo::health
